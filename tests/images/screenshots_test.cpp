// The image elements as a person sees them: main, sub and decoration images on the canvas with a
// main image in its hover look, the image menu of a main image and of a sub image, and the
// general settings dialog on a decoration image. The pictures are written to the screenshots
// folder to be looked at as well.
#include "images_fixture.h"

#include "forms/tform4.h"
#include "support/screenshot.h"

namespace {

using ImagesScreenshot = ImagesTest;

TEST_F(ImagesScreenshot, CanvasWithImagesTheirMenusAndTheSettingsDialog)
{
    folder.copyProgramResources();
    writePicture(QStringLiteral("\\skin\\hover.bmp"), QSize(58, 58), QColor(255, 200, 0));
    QString file = QStringLiteral("[sys]\r\nkeep=false\r\n");
    for (int n = 1; n <= 4; ++n) {
        file += QStringLiteral(
                    "[spicture%1]\r\nvisible=true\r\ntop=40\r\nleft=%2\r\nheight=58\r\nwidth=58\r\n"
                    "picture=\\DATA\\pic\\s%1.jpg\r\npicture2=%3\r\ncursor=-21\r\n")
                    .arg(n)
                    .arg(30 + 70 * (n - 1))
                    .arg(n == 2 ? QStringLiteral("\\skin\\hover.bmp") : QStringLiteral("\\DATA\\pic\\s%1.jpg").arg(n));
    }
    for (int k = 1; k <= 6; ++k) {
        file += QStringLiteral(
                    "[picture%1]\r\nvisible=true\r\ntop=%2\r\nleft=%3\r\nheight=58\r\nwidth=58\r\n"
                    "picture=\\DATA\\pic\\%1.jpg\r\n")
                    .arg(k)
                    .arg(k <= 3 ? 150 : 220)
                    .arg(30 + 70 * ((k - 1) % 3));
    }
    file += QStringLiteral(
        "[pic1]\r\nvisible=true\r\ntop=330\r\nleft=30\r\nheight=48\r\nwidth=48\r\npicture=\\DATA\\pic\\pic.bmp\r\n");
    startCanvas(file);
    Form1->Button1Click();
    Form3->FormMouseMove(0, 1, 1);
    moveOver(QStringLiteral("spicture2"));
    const QImage canvas = takeScreenshot(Form3, QStringLiteral("images_canvas"));

    // Every image at its place with its own picture; the main image under the mouse in its hover
    // picture, the others in their normal ones.
    for (const QString& section : QStringList{"spicture1", "spicture2", "spicture3", "spicture4", "picture1",
                                              "picture2", "picture3", "picture4", "picture5", "picture6", "pic1"}) {
        SCOPED_TRACE(section.toStdString());
        const QRect place = placeIn(Form3, image(section));
        EXPECT_EQ(place.size(), section == "pic1" ? QSize(48, 48) : QSize(58, 58));
        const QImage own = image(section)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int elsewhere = 0;
        for (int y = 0; y < place.height(); ++y) {
            for (int x = 0; x < place.width(); ++x)
                elsewhere += alike(canvas.pixel(place.topLeft() + QPoint(x, y)), own.pixel(x, y), 8) ? 0 : 1;
        }
        EXPECT_EQ(elsewhere, 0) << "its whole picture at its place, covered by nothing";
        if (section != "spicture2") {
            EXPECT_GT(inkIn(canvas, place), 100) << "a picture, not a plain area";
        }
    }
    EXPECT_EQ(pixelsLike(canvas, placeIn(Form3, image("spicture2")), qRgb(255, 200, 0)), 58 * 58)
        << "the hover picture";
    for (const QString& section : QStringList{"spicture1", "spicture3", "spicture4"})
        EXPECT_EQ(pixelsLike(canvas, placeIn(Form3, image(section)), qRgb(255, 200, 0)), 0) << section.toStdString();

    // The menus show every item they offer there.
    PopupMenu* menu = Form3->PopupMenus[3];
    for (const char* section : {"spicture2", "picture5"}) {
        moveOver(QLatin1String(section));
        emit menu->aboutToShow();
        menu->adjustSize();
        const QImage shot = takeScreenshot(menu, QStringLiteral("image_menu_%1").arg(QLatin1String(section)));
        EXPECT_TRUE(menuItemsNotShown(shot, menu).isEmpty())
            << section << ": " << menuItemsNotShown(shot, menu).join(", ").toStdString();
    }

    moveOver(QStringLiteral("pic1"));
    Form3->N10Click();
    const QImage dialog = takeScreenshot(Form4, QStringLiteral("image_settings_pic1"));
    EXPECT_TRUE(captionsNotShown(dialog, Form4).isEmpty()) << captionsNotShown(dialog, Form4).join(", ").toStdString();
}

}  // namespace
