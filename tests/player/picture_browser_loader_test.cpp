/*
 * Checks the loader that runs when a path is typed into Edit6 and Button8 is clicked. It fits the
 * picture into Panel1 as Images[62], framed by Shapes[7], and puts the natural height and width
 * into Labels[50] and Labels[51]. It gives the magnifier Form22 the full picture and may open the
 * full-screen browser Form27. PST and PTT files ask for a password, which the global
 * pictureFileLoader remembers between loads. Calls to the input box, messages, beeps and errors
 * are read from the recorded services.
 */
#include "forms/shared_variables.h"
#include "forms/tform15.h"
#include "forms/tform22.h"
#include "forms/tform3.h"
#include "platform/jpeg_codec.h"
#include "platform/system_cursor.h"
#include "support/app_fixture.h"
#include "support/photo_picture.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform27.h"
#include "viewer/viewer_pictures.h"

namespace {

// A played album whose picture browser panel is [picshell] width x height.
class PictureBrowserLoaderTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Resetting the global loader keeps a password remembered by an earlier test from opening
        // this test's files without a prompt.
        pictureFileLoader() = PictureFileLoader();
    }

    void TearDown() override
    {
        // Loads may change the system cursors, so they are put back before the base fixture ends.
        restoreSystemCursors();
        AppTest::TearDown();
    }

    void startAlbum(int width = 280, int height = 280)
    {
        folder.writeText("sys.dat",
                         QStringLiteral("[sys]\r\nkeep=true\r\n[picshell]\r\nvisible=true\r\nwidth=%1\r\nheight=%2\r\n"
                                        "[lines]\r\ncaption=启动连接\r\ncaption2=关闭连接\r\n"
                                        "[ende]\r\ncaption=自动激活\r\ncaption2=手动激活\r\n")
                             .arg(width)
                             .arg(height));
        start();
        // Reading the interface file into CanvasIni lets the loader look up the [picshell] size
        // and the switch captions.
        shared().CanvasIni = std::make_unique<IniFile>(folder.filePath("sys.dat"));
        // The album's picture browser, shown as the loader shows it.
        Form3->Panel1->show();
        // Neither switch asks for the full-screen browser.
        Form15->SpeedButton39->setCaption("启动连接");
        // "手动激活" is the [ende] "caption2" and "启动连接" the [lines] "caption", so both switches start
        // off.
        Form15->SpeedButton40->setCaption("手动激活");
    }

    // Writes a picture under "\pics\" and loads it as the album's link.
    void load(const QString& name, const QImage& image, std::optional<qint32> password = std::nullopt)
    {
        // The last three letters of the name choose the file format, and the password is only used
        // by the formats that take one.
        folder.writeBytes("pics/" + name, pictureFileBytes(name.right(3), image, password));
        loadPath(folder.filePath("pics/" + name));
    }
    void loadPath(const QString& path)
    {
        Form3->Edit6->setText(path);
        Form3->Button8->click();
    }

    Image* shown() const { return Form3->Images[62]; }
    static QImage filled(int w, int h, QRgb colour = qRgb(20, 40, 60))
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(PictureBrowserLoaderTest, FitsThePictureIntoThePanelCentredAndFramed)
{
    // Each case records the panel rectangle, the fit mode, and the shared sizes that the loader
    // stores for a picture and panel.
    const struct {
        QSize picture;
        QSize panel;
        QRect shown;
        int mode;
        int shownSize;
        int pictureSize;
    } cases[] = {
        {{600, 800}, {280, 280}, {35, 0, 210, 280}, 1, 280, 800},
        {{1024, 768}, {280, 280}, {0, 35, 280, 210}, 2, 280, 1024},
        {{1000, 339}, {280, 280}, {0, 92, 280, 95}, 2, 280, 1000},  // Round(92.5) is 92
        {{500, 500}, {200, 280}, {-40, 0, 280, 280}, 3, 280, 500},  // clipped by the panel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        // For example, 600x800 in 280x280 scales by 280/800, which gives 210x280 placed at x
        // (280-210)/2 = 35. Likewise 500x500 in a 200-wide panel is fitted by height to 280x280 at
        // x -40.
        startAlbum(c.panel.width(), c.panel.height());
        load("p.bmp", filled(c.picture.width(), c.picture.height()));

        EXPECT_EQ(Form3->Panel1->size(), c.panel);
        EXPECT_EQ(shown()->geometry(), c.shown);
        EXPECT_TRUE(shown()->visible());
        EXPECT_EQ(Form3->Shapes[7]->geometry(), c.shown);
        EXPECT_TRUE(Form3->Shapes[7]->visible());
        EXPECT_EQ(Form3->Labels[50]->caption(), QString::number(c.picture.height()));
        EXPECT_EQ(Form3->Labels[51]->caption(), QString::number(c.picture.width()));
        EXPECT_EQ(shared().BrowserFitMode, c.mode);
        EXPECT_EQ(shared().BrowserShownSize, c.shownSize);
        EXPECT_EQ(shared().BrowserPictureSize, c.pictureSize);
        EXPECT_EQ(Form22->Image1->picture().size(), c.picture) << "the magnifier keeps the natural size";
        EXPECT_TRUE(Form27->isHidden());
        // Tearing down inside the loop, and restarting in the next pass, gives every case a fresh
        // album and loader.
        TearDown();
    }
}

// A photo is decoded at about the size the panel shows it; the magnifier and the full-screen
// browser, which show it at its own size, get its whole pixels when they need them. A JPEG cut
// short still shows what the file holds.
TEST_F(PictureBrowserLoaderTest, APhotoIsDecodedForThePanelAndWholeOnlyWhereItShowsWhole)
{
    const QSize natural(1600, 1200);
    startAlbum();
    folder.writeBytes("pics/photo.jpg", encodeJpeg(photoPicture(natural), 90));
    loadPath(folder.filePath("pics/photo.jpg"));
    const QImage whole = decodeJpegFile(folder.filePath("pics/photo.jpg"));

    // Here 1600x1200 fits as 280x210, placed at y (280-210)/2 = 35.
    EXPECT_EQ(shown()->geometry(), QRect(0, 35, 280, 210));
    EXPECT_EQ(Form3->Labels[51]->caption(), "1600");
    const QImage rendition = shown()->picture().frameToDraw(0, QSize(280, 210));
    EXPECT_GE(rendition.width(), 280);
    // The width of the drawn rendition must lie between the panel width and half the natural
    // width. This shows the photo was decoded at a reduced size rather than whole.
    EXPECT_LT(rendition.width(), natural.width() / 2);
    EXPECT_EQ(Form22->Image1->picture().size(), natural);
    EXPECT_EQ(Form22->Image1->picture().image(), whole);

    // With links switched on and Button10 empty, the load opens Form27, matching the case in the
    // switch table where links alone are enough.
    Form15->SpeedButton39->setCaption("关闭连接");
    Form3->Button10->setCaption(QString());
    loadPath(folder.filePath("pics/photo.jpg"));
    ASSERT_TRUE(Form27->visible());
    EXPECT_EQ(Form27->Image1->picture().image(), whole);

    // Cut short: the viewer's loader shows the rows the file holds.
    TearDown();
    startAlbum();
    const QByteArray bytes = encodeJpeg(photoPicture(natural), 90);
    folder.writeBytes("pics/cut.jpg", bytes.left(bytes.size() / 2));
    loadPath(folder.filePath("pics/cut.jpg"));
    EXPECT_EQ(Form22->Image1->picture().size(), natural);
    EXPECT_TRUE(shown()->visible());
}

TEST_F(PictureBrowserLoaderTest, ThePstPasswordIsAskedOnceAndForgottenAfterAWrongOne)
{
    startAlbum();
    const QImage first = photoLikePicture(60, 40);
    services->queueInput("1234");
    load("a.PsT", first, 1234);
    EXPECT_EQ(shown()->picture().size(), first.size());
    EXPECT_EQ(services->callsOf("inputBox").size(), 1);
    EXPECT_TRUE(Form3->Timer1->enabled()) << "the fit timer runs once the password is answered";

    // 1234 + 256 = 1490, and both numbers leave 210 when divided by 256. The remembered answer
    // therefore opens this file without a second prompt.
    load("b.pst", photoLikePicture(40, 60), 1234 + 256);
    EXPECT_EQ(shown()->picture().size(), QSize(40, 60)) << "the same low byte opens it, without asking";
    EXPECT_EQ(services->callsOf("inputBox").size(), 1);

    // No input is queued, so the remembered 1234 is tried against a file locked with 77 and is
    // rejected.
    load("c.pst", first, 77);
    EXPECT_EQ(services->messages(), QStringList({"密码错误！"}));
    EXPECT_EQ(services->callsOf("beep").size(), 1);
    EXPECT_EQ(shown()->picture().size(), QSize(40, 60)) << "the earlier picture stays, fitted again";
    EXPECT_EQ(shown()->geometry(), QRect(46, 0, 187, 280)) << "Round(46.5) is 46";

    services->queueInput("77");
    // After the wrong password the remembered one is gone, so this load prompts again, which is
    // the second input-box call.
    load("d.pst", first, 77);
    EXPECT_EQ(services->callsOf("inputBox").size(), 2);
    EXPECT_EQ(shown()->picture().size(), first.size());
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(PictureBrowserLoaderTest, AnEmptyOrNonNumericPstAnswerDoesNotStick)
{
    startAlbum();
    load("a.bmp", filled(30, 20));
    const QImage picture = photoLikePicture(60, 40);

    // No answer is queued, which stands for a prompt that returns nothing.
    services->queueInput(std::nullopt);
    load("b.pst", picture, 5);
    EXPECT_EQ(services->errors().size(), 1) << "an empty answer ends the load with an error";
    EXPECT_EQ(shown()->picture().size(), QSize(30, 20));

    // A non-numeric answer is treated as a wrong password and is not kept, so the next load
    // prompts again.
    services->queueInput("five");
    load("b.pst", picture, 5);
    EXPECT_EQ(services->messages(), QStringList({"密码错误！"}));
    EXPECT_TRUE(pictureFileLoader().pstPassword().isEmpty());

    services->queueInput("5");
    load("b.pst", picture, 5);
    EXPECT_EQ(services->callsOf("inputBox").size(), 3);
    EXPECT_EQ(shown()->picture().size(), picture.size());
}

TEST_F(PictureBrowserLoaderTest, HandsThePictureToTheFullScreenBrowserAsTheSwitchesSay)
{
    const struct {
        const char* button10;
        bool links;      // SpeedButton39 shows [lines] "caption2"
        bool activates;  // SpeedButton40 shows [ende] "caption"
        bool viewer;
        bool browserElement = true;
    } cases[] = {
        {"注释", true, true, true},
        {"注释", true, false, false},
        {"注释", false, true, false},
        {"", true, false, true},
        {"", false, true, false},
        // An album without a picture browser of its own shows the picture in the viewer.
        {"注释", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.button10 << "\" " << c.links << c.activates << c.browserElement);
        startAlbum();
        // The panel's visibility takes the place of the album's own picture browser, and the last
        // case hides it.
        Form3->Panel1->setVisible(c.browserElement);
        Form3->Button10->setCaption(QString::fromUtf8(c.button10));
        Form15->SpeedButton39->setCaption(c.links ? "关闭连接" : "启动连接");
        Form15->SpeedButton40->setCaption(c.activates ? "自动激活" : "手动激活");
        const QImage picture = filled(64, 48, qRgb(200, 10, 10));
        load("p.bmp", picture);
        EXPECT_EQ(Form27->visible(), c.viewer);
        if (c.viewer) {
            EXPECT_EQ(Form27->Image1->picture().image(), picture);
            EXPECT_EQ(Form27->PicShow1->picture().image(), picture);
            EXPECT_TRUE(Form27->Timer1->enabled());
        }
        TearDown();
    }
}

// A PTT picture whose first token was changed: it fails its colour check.
QByteArray pttWithAlteredFirstPixel(const QImage& image)
{
    // The first pixel token follows the first CR LF, so that single character is overwritten with
    // '9'.
    QByteArray ptt = pictureFileBytes("ptt", image);
    ptt.replace(ptt.indexOf("\r\n") + 2, 1, "9");
    return ptt;
}

// Each refused picture leaves the earlier one in the panel and the browser closed.
TEST_F(PictureBrowserLoaderTest, APictureItRefusesNeverReachesTheFullScreenBrowser)
{
    const QImage refusedPicture = photoLikePicture(64, 64);
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QString> answer;  // to the password prompt
        QStringList messages;
        const char* rowsRead;  // the browser's row label after the load
    } cases[] = {
        {"wrong.pst", pictureFileBytes("pst", refusedPicture, 4321), "1234", {"密码错误！"}, ""},
        {"wrong.ptt", pictureFileBytes("ptt", refusedPicture, 4321), "1234", {"密码错误！"}, ""},
        // Read to the end, and refused without a word.
        {"altered.ptt", pttWithAlteredFirstPixel(refusedPicture), std::nullopt, {}, "65"},
    };
    startAlbum();
    Form15->SpeedButton39->setCaption("关闭连接");
    Form15->SpeedButton40->setCaption("自动激活");
    const QImage first = filled(64, 48, qRgb(200, 10, 10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh loader, so every password file prompts once.
        pictureFileLoader() = PictureFileLoader();
        load("a.bmp", first);
        ASSERT_TRUE(Form27->visible());
        // Closing the viewer, stopping its timer and clearing its label and the recorded calls
        // means the checks below see only the refused load.
        Form27->closeForm();
        Form27->Timer1->setEnabled(false);
        Form27->Label3->setCaption(QString());
        services->clear();

        folder.writeBytes(QStringLiteral("pics/") + c.name, c.bytes);
        if (c.answer)
            services->queueInput(*c.answer);
        loadPath(folder.filePath(QStringLiteral("pics/") + c.name));
        // The altered PTT has no queued answer, and this line asserts that its load opens no input
        // box.
        EXPECT_EQ(services->callsOf("inputBox").size(), c.answer ? 1 : 0);
        EXPECT_EQ(services->messages(), c.messages);
        EXPECT_TRUE(services->errors().isEmpty());
        EXPECT_EQ(Form27->Label3->caption(), c.rowsRead);
        EXPECT_TRUE(Form27->isHidden());
        EXPECT_FALSE(Form27->Timer1->enabled());
        EXPECT_EQ(Form27->Image1->picture().image(), first);
        EXPECT_EQ(shown()->picture().image(), first) << "the earlier picture stays, fitted again";
        EXPECT_EQ(Form22->Image1->picture().image(), first);
        EXPECT_EQ(shown()->geometry(), QRect(0, 35, 280, 210));
    }
}

TEST_F(PictureBrowserLoaderTest, ALinkOfNoPictureKindShowsTheEarlierPictureAgain)
{
    startAlbum();
    Form15->SpeedButton39->setCaption("关闭连接");
    Form15->SpeedButton40->setCaption("自动激活");
    const QImage first = filled(64, 48, qRgb(200, 10, 10));
    load("a.bmp", first);
    Form27->closeForm();

    // It hands the browser nothing new, but shows it.
    folder.writeText("pics/c.txt", "text");
    loadPath(folder.filePath("pics/c.txt"));
    EXPECT_TRUE(Form27->visible());
    EXPECT_EQ(Form27->Image1->picture().image(), first);
    EXPECT_EQ(shown()->geometry(), QRect(0, 35, 280, 210));
}

TEST_F(PictureBrowserLoaderTest, TheFitTimerNarrowsAPictureWiderThanThePanel)
{
    startAlbum(200, 280);
    services->queueInput("9");
    // A square picture in a panel 200 wide first fits by height, spilling 40 pixels past each side
    // before the timer narrows it.
    load("square.pst", photoLikePicture(500, 500), 9);
    EXPECT_EQ(shown()->geometry(), QRect(-40, 0, 280, 280));
    ASSERT_TRUE(Form3->Timer1->enabled());

    int ticks = 0;
    // The cap of 100 ends the loop if the timer never turns itself off.
    while (Form3->Timer1->enabled() && ticks++ < 100)
        Form3->Timer1->fire();
    // The timer fires 8 times before it disables itself, ending with the picture fitted to the
    // panel's 200x280.
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(shown()->geometry(), QRect(0, 0, 200, 280));
    EXPECT_EQ(Form3->Panel1->size(), QSize(200, 280));
    EXPECT_EQ(Form3->Shapes[7]->geometry(), shown()->geometry());
}

}  // namespace
