// The buttons as a person sees them after their popup commands: main buttons with the click font
// on the one clicked last, sub buttons with a glyph and transparent, a deleted button gone; the
// button menu as it opens over a main button; the general settings dialog filled from a button.
// The pictures are written to the screenshots folder to be looked at as well.
#include "button_fixture.h"

#include "forms/tform4.h"
#include "support/screenshot.h"

#include <QPainter>

namespace {

using ButtonScreenshots = ButtonTest;

TEST_F(ButtonScreenshots, CanvasMenuAndDialog)
{
    startDesign(designFile(
        "[sbutton1]\r\nfont.name=宋体\r\nfont.size=10\r\nfont.name2=黑体\r\nfont.size2=12\r\nfont.color2=255\r\nfont.style.fsbold2=1\r\n"
        "[sbutton2]\r\nfont.name=宋体\r\nfont.size=10\r\nfont.name2=黑体\r\nfont.size2=12\r\nfont.color2=255\r\n"));
    // A glyph's bottom-left pixel is its transparent colour: a blue disc on white.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    {
        QPainter painter(&glyph);
        painter.setBrush(QColor(0, 128, 255));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 14, 14);
    }
    folder.writeBytes("\\pic\\g.bmp", QByteArray());
    ASSERT_TRUE(glyph.save(folder.filePath("\\pic\\g.bmp"), "BMP"));
    for (int n = 1; n <= 3; ++n) {
        place(QStringLiteral("sbutton%1").arg(n), QRect(20, 20 + 50 * (n - 1), 80, 40))
            ->setCaption(QStringLiteral("主按钮%1").arg(n));
    }
    for (int k = 1; k <= 3; ++k)
        place(QStringLiteral("button%1").arg(k), QRect(140, 20 + 50 * (k - 1), 90, 40))
            ->setCaption(QStringLiteral("副按钮%1").arg(k));
    place("pagebutton3", QRect(260, 20, 65, 25));

    Form3->MainButtonClick(1);
    select("button1");
    services->queueOpenFile(picked("\\pic\\g.bmp"));
    Form3->N18->setChecked(false);
    Form3->N18->click();
    select("button2");
    Form3->N17->setChecked(false);
    Form3->N17->click();
    select("sbutton3");
    Form3->N15->click();
    const QImage canvas = takeScreenshot(Form3, QStringLiteral("buttons_canvas"));

    const QRgb background = canvas.pixel(400, 300);
    const QRect clicked(20, 20, 80, 40);
    const QRect other(20, 70, 80, 40);
    const QRect deleted(20, 120, 80, 40);
    const QRect withGlyph(140, 20, 90, 40);
    const QRect transparent(140, 70, 90, 40);
    const QRect plain(140, 120, 90, 40);
    EXPECT_GT(pixelsLike(canvas, clicked, qRgb(255, 0, 0)), 30) << "the click font on the button clicked";
    EXPECT_EQ(pixelsLike(canvas, other, qRgb(255, 0, 0)), 0);
    EXPECT_GT(pixelsLike(canvas, other.adjusted(3, 3, -3, -3), qRgb(0, 0, 0)), 10) << "its own font";
    EXPECT_EQ(pixelsLike(canvas, deleted, background), 80 * 40) << "the deleted button is gone";
    EXPECT_TRUE(alike(canvas.pixel(withGlyph.center()), qRgb(0, 128, 255))) << "the glyph";
    EXPECT_EQ(pixelsLike(canvas, withGlyph.adjusted(3, 3, -3, -3), qRgb(255, 255, 255)), 0) << "its transparent colour";
    EXPECT_EQ(pixelsLike(canvas, transparent, background), 90 * 40) << "a transparent button shows the window";
    EXPECT_LT(pixelsLike(canvas, plain, background), 90 * 40) << "a plain one its face";

    moveTo(Form3->SpeedButtons[1], {3, 3});
    PopupMenu* menu = Form3->PopupMenus[1];
    emit menu->aboutToShow();
    menu->adjustSize();
    const QImage shot = takeScreenshot(menu, QStringLiteral("buttons_menu"));
    EXPECT_TRUE(menuItemsNotShown(shot, menu).isEmpty()) << menuItemsNotShown(shot, menu).join(", ").toStdString();

    select("button1");
    Form3->N14->click();
    const QImage dialog = takeScreenshot(Form4, QStringLiteral("buttons_general_settings"));
    EXPECT_TRUE(captionsNotShown(dialog, Form4).isEmpty()) << captionsNotShown(dialog, Form4).join(", ").toStdString();
    Form4->closeForm();
}

}  // namespace
