// A designed album turned from page 1 to its last page, as a person sees the main window: the
// pictures, titles and buttons of each page at their places. The pictures are written to the
// screenshots folder to be looked at as well.
#include "pages_fixture.h"

#include "support/screenshot.h"

namespace {

using PagesScreenshot = PagesTest;

// Three rows, each with a title, a picture and a button, sit on the canvas together with the page
// indicator and the next-page and last-page buttons. Page 2 has content only in rows 1 and 2, so
// turning to it must clear row 3.
TEST_F(PagesScreenshot, SubElementsFollowThePagesOfTheirPageSets)
{
    QString keys;
    // Row n puts its title and button at top 20 + 30n (50, 80, 110) and its picture at left 120n -
    // 100 (20, 140, 260). expectPage checks these same rectangles.
    for (int row = 1; row <= 3; ++row) {
        keys +=
            QStringLiteral(
                "[label%1]\r\nvisible=true\r\ntop=%2\r\nleft=20\r\nwidth=120\r\nheight=20\r\nfont.name=宋体\r\nfont.size=11\r\n")
                .arg(row)
                .arg(20 + row * 30);
        keys += QStringLiteral(
                    "[picture%1]\r\nvisible=true\r\ntop=180\r\nleft=%2\r\nwidth=100\r\nheight=80\r\nStretch=1\r\n")
                    .arg(row)
                    .arg(row * 120 - 100);
        keys += QStringLiteral("[button%1]\r\nvisible=true\r\ntop=%2\r\nleft=200\r\nwidth=140\r\nheight=26\r\n")
                    .arg(row)
                    .arg(20 + row * 30);
    }
    keys += QStringLiteral(
        "[pageforlabel]\r\nvisible=true\r\ntop=300\r\nleft=20\r\nwidth=80\r\nheight=20\r\ncaption=页     数\r\n"
        "font.name=宋体\r\nfont.size=11\r\n"
        "[pagebutton3]\r\nvisible=true\r\ntop=300\r\nleft=120\r\nwidth=80\r\nheight=26\r\ncaption=下一页\r\n"
        "[pagebutton4]\r\nvisible=true\r\ntop=300\r\nleft=210\r\nwidth=80\r\nheight=26\r\ncaption=最后一页\r\n");
    // Design mode, so startAlbum also opens the picture and title page files.
    startAlbum(keys, false);
    const QColor colours[] = {QColor(200, 60, 60), QColor(60, 160, 60), QColor(60, 90, 200)};
    IniFile titles(folder.filePath(pageFileName({PageKind::Title, 1})));
    IniFile pictures(folder.filePath(pageFileName({PageKind::Picture, 1})));
    IniFile buttons(folder.filePath(pageFileName({PageKind::Button, 1})));
    titles.writeString(QStringLiteral("label"), QStringLiteral("line"), QStringLiteral("2"));
    pictures.writeString(QStringLiteral("picture"), QStringLiteral("line"), QStringLiteral("2"));
    buttons.writeString(QStringLiteral("button"), QStringLiteral("line"), QStringLiteral("2"));
    folder.writeText(QStringLiteral("\files\a.txt"), QStringLiteral("text"));
    for (int page = 1; page <= 2; ++page) {
        for (int row = 1; row <= 3; ++row) {
            // The last page has two items only.
            if (page == 2 && row == 3)
                continue;
            const QString picture = QStringLiteral("\\pics\\p%1r%2.bmp").arg(page).arg(row);
            // The colour index (row + page) % 3 shifts by one per page. Row 1, for example, is
            // 60,90,200 on page 1 (index 2) and 200,60,60 on page 2 (index 0).
            writePicture(picture, colours[(row + page) % 3], {100, 80});
            const QString p = QString::number(page);
            // Keys carry the page number as a suffix: font1, line1 and pic1 hold page 1's content,
            // and font2, line2 and pic2 hold page 2's.
            titles.writeString(rowSection(PageKind::Title, row), QStringLiteral("font") + p,
                               QStringLiteral("第%1页 标题%2").arg(page).arg(row));
            titles.writeString(rowSection(PageKind::Title, row), QStringLiteral("line") + p,
                               QStringLiteral("\\files\\a.txt"));
            pictures.writeString(rowSection(PageKind::Picture, row), QStringLiteral("pic") + p, picture);
            buttons.writeString(rowSection(PageKind::Button, row), QStringLiteral("font") + p,
                                QStringLiteral("第%1页 按钮%2").arg(page).arg(row));
            buttons.writeString(rowSection(PageKind::Button, row), QStringLiteral("line") + p,
                                QStringLiteral("\\files\\a.txt"));
        }
    }
    Form1->Button1Click();
    // Each family's page file is opened at page 1, as a main element click leaves it. The title
    // family is then walked before Form3->Button7Click.
    for (PageKind kind : {PageKind::Title, PageKind::Picture, PageKind::Button})
        selectPageSet(kind);
    walk(PageKind::Title);
    Form3->Button7Click();
    Form3->Labels[45]->setCaption(QStringLiteral("第1页"));
    Form3->Button1Click();
    // Asserts that the page pictures have finished loading before the screenshot is taken.
    landPagePictures();
    // Each row's picture shows its page's colour; each title and button its page's caption.
    auto expectPage = [&](int page, const QImage& shot) {
        // 500,400 lies outside every rectangle placed above. Its colour is therefore the
        // background that an empty picture area must match.
        const QRgb background = shot.pixel(500, 400);
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(QStringLiteral("page %1 row %2").arg(page).arg(row).toStdString());
            const QRect picture(row * 120 - 100, 180, 100, 80);
            const QRect title(20, 20 + row * 30, 120, 20);
            const QRect button(200, 20 + row * 30, 140, 26);
            if (page == 2 && row == 3) {
                // An empty row must leave all 8000 pixels of its picture area at the background
                // colour and no caption ink in its title or button.
                EXPECT_EQ(pixelsLike(shot, picture, background), 100 * 80) << "no picture";
                EXPECT_EQ(inkIn(shot, title), 0) << "no caption";
                // The button rectangle shrinks by 3 pixels on each side so that its border is not
                // counted as caption ink.
                EXPECT_EQ(inkIn(shot, button.adjusted(3, 3, -3, -3)), 0) << "no caption";
                continue;
            }
            // A stretched picture must fill all 100 by 80 pixels with the row's colour. Each
            // caption must leave more than 20 pixels of ink.
            EXPECT_EQ(pixelsLike(shot, picture, colours[(row + page) % 3].rgb()), 100 * 80);
            EXPECT_GT(inkIn(shot, title), 20);
            EXPECT_GT(inkIn(shot, button.adjusted(3, 3, -3, -3)), 20);
        }
        EXPECT_TRUE(captionsNotShown(shot, Form3).isEmpty()) << captionsNotShown(shot, Form3).join(", ").toStdString();
    };
    expectPage(1, takeScreenshot(Form3, QStringLiteral("pages_first")));

    // SpeedButtons[34] is pagebutton4, captioned as the last-page button. With two pages it must
    // show page 2 and leave Images[20] hidden.
    Form3->SpeedButtons[34]->click();
    landPagePictures();
    EXPECT_EQ(indicator(), "第2页");
    EXPECT_TRUE(Form3->Images[20]->isHidden());
    expectPage(2, takeScreenshot(Form3, QStringLiteral("pages_last")));
    // Opening the album and turning the page must report no error.
    EXPECT_TRUE(services->errors().isEmpty());
}

}  // namespace
