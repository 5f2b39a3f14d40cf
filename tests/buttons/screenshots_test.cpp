// The buttons as a person sees them after their popup commands: main buttons with the click font
// on the one clicked last, sub buttons with a glyph and flat, a deleted button gone; the button
// menu as it opens over a main button; the general settings dialog filled from a button.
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
        place(QStringLiteral("sbutton%1").arg(n), QRect(20, 20 + 50 * (n - 1), 80, 40))->setCaption(QStringLiteral("主按钮%1").arg(n));
    }
    for (int k = 1; k <= 3; ++k)
        place(QStringLiteral("button%1").arg(k), QRect(140, 20 + 50 * (k - 1), 90, 40))->setCaption(QStringLiteral("副按钮%1").arg(k));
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
    EXPECT_FALSE(saveScreenshot(Form3, QStringLiteral("buttons_canvas")).isEmpty());

    moveTo(Form3->SpeedButtons[1], {3, 3});
    PopupMenu* menu = Form3->PopupMenus[1];
    emit menu->aboutToShow();
    menu->adjustSize();
    EXPECT_FALSE(saveScreenshot(menu, QStringLiteral("buttons_menu")).isEmpty());

    select("button1");
    Form3->N14->click();
    EXPECT_FALSE(saveScreenshot(Form4, QStringLiteral("buttons_general_settings")).isEmpty());
    Form4->closeForm();
}

}  // namespace
