#include "design/window_alignment.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/core/text_codec.h"
#include "startup_fixture.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace {

using StartupWindow = StartupTest;

void writePicture(const ProgramFolder& folder, const QString& stored, QSize size, QColor color = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    folder.writeBytes(stored, bytes);
}

// A played album with a start-up window showing the given [form1] keys.
QString albumWithStartup(const QString& form1Keys)
{
    return QStringLiteral("[sys]\r\nkeep=true\r\n[form1]\r\nvisible=1\r\n") + form1Keys;
}

TEST_F(StartupWindow, SplashPicturesStandCentredRoundingHalvesToEven)
{
    struct Case {
        QSize screen;
        QPoint image7, image2, image3;
    };
    const Case cases[] = {
        {{1024, 768}, {192, 144}, {703, 162}, {704, 319}},
        // (1025 - 640) / 2 = 192.5: 192.5 goes to 192, 703.5 to 704 and 704.5 to 704.
        {{1025, 769}, {192, 144}, {704, 162}, {704, 320}},
    };
    for (const Case& c : cases) {
        services->setScreenSize(c.screen);
        start();
        Form1->FormActivate();
        EXPECT_EQ(Form1->Image7->pos(), c.image7) << c.screen.width();
        EXPECT_EQ(Form1->Images[2]->pos(), c.image2) << c.screen.width();
        EXPECT_EQ(Form1->Images[3]->pos(), c.image3) << c.screen.width();
        AppTest::TearDown();
    }
}

TEST_F(StartupWindow, SplashStepsShowThePicturesInTurnAndEndTheWindowAfterThreeSeconds)
{
    start();
    Form1->FormActivate();
    const int order[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    for (int step = 0; step < 10; ++step) {
        const int timer = step + 2;
        ASSERT_TRUE(Form1->Timers[timer]->enabled()) << timer;
        EXPECT_FALSE(Form1->Images[order[step]]->visible());
        Form1->Timers[timer]->fire();
        EXPECT_TRUE(Form1->Images[order[step]]->visible());
        EXPECT_FALSE(Form1->Timers[timer]->enabled());
    }
    EXPECT_EQ(Form1->Timers[2]->interval(), 300);
    EXPECT_EQ(Form1->Timers[8]->interval(), 1000);
    EXPECT_EQ(Form1->Timers[12]->interval(), 500);
    Form1->Timers[12]->fire();
    EXPECT_FALSE(Form1->Timers[12]->enabled());
    EXPECT_EQ(Form1->Timer1->interval(), 3000);
    // Maximised on a 1024 x 768 screen, as a person sees it.
    Form1->setGeometry(0, 0, 1024, 768);
    saveScreenshot(Form1, "startup_designer_splash");

    // A click on a picture ends the splash at once.
    Form1->ImageMouseUp();
    EXPECT_EQ(Form1->Timer1->interval(), 1);
}

TEST_F(StartupWindow, PlayedAlbumShowsItsPictureForItsTimeAndClicksDoNotEndIt)
{
    writePicture(folder, "\\pic\\start.bmp", {300, 200});
    writeSysDat(
        albumWithStartup("align=alnone\r\ntop=10\r\nleft=20\r\nheight=240\r\nwidth=320\r\n"
                         "picline=\\pic\\start.bmp\r\ntimer1=8000\r\ncolor=255\r\n"));
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form1->geometry(), QRect(20, 10, 320, 240));
    EXPECT_TRUE(Form1->Image1->visible());
    EXPECT_EQ(Form1->Image1->picture().size(), QSize(300, 200));
    EXPECT_EQ(Form1->color(), 255);
    EXPECT_EQ(Form1->Timer1->interval(), 8000);
    saveScreenshot(Form1, "startup_album_picture");

    Form1->ImageMouseUp();
    EXPECT_EQ(Form1->Timer1->interval(), 8000);
}

// A duration that is no time at all would keep a timer of 0, which never fires, and so the
// album behind its start-up window for good: the window ends at the first tick instead.
class StartupWithoutDuration : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartupWithoutDuration, EndsTheStartupWindowAtTheFirstTick)
{
    writePicture(folder, "\\pic\\start.bmp", {300, 200});
    writeSysDat(
        albumWithStartup(QStringLiteral("picline=\\pic\\start.bmp\r\ntimer1=%1\r\n").arg(QLatin1String(GetParam()))));
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form1->Timer1->interval(), 1);
    ASSERT_TRUE(Form1->Timer1->enabled());
    Form1->Timer1->fire();
    EXPECT_FALSE(Form1->visible());
    EXPECT_TRUE(Form3->visible());
    EXPECT_FALSE(Form1->Timer1->enabled());
}

INSTANTIATE_TEST_SUITE_P(StartupWindow, StartupWithoutDuration, ::testing::Values("0", "-300", "soon", ""));

TEST_F(StartupWindow, AutoAlignedStartupWindowTakesThePictureSizeInTheMiddleOfTheScreen)
{
    struct Case {
        QSize picture;
        QRect expected;
    };
    const Case cases[] = {
        {{400, 300}, QRect(312, 234, 400, 300)},
        // 512 - 200.5 = 311.5 and 384 - 150.5 = 233.5 go to the even neighbours.
        {{401, 301}, QRect(312, 234, 401, 301)},
    };
    for (const Case& c : cases) {
        writePicture(folder, "\\pic\\start.bmp", c.picture);
        writeSysDat(albumWithStartup("align=auto\r\npicline=\\pic\\start.bmp\r\n"));
        start();
        Form1->FormActivate();
        EXPECT_EQ(Form1->geometry(), c.expected) << c.picture.width();
        AppTest::TearDown();
    }
}

// Album windows sized "自动适应" take their picture's size in the middle of the screen; a picture
// larger than the screen is scaled down to it, keeping its proportions, and never puts the window
// off the screen.
TEST_F(StartupWindow, WindowsSizedToTheirPictureFitTheScreen)
{
    const struct {
        const char* window;
        QSize picture;
        QRect expected;  // on the 1024 x 768 screen
    } cases[] = {
        {"start-up", {4000, 3000}, {0, 0, 1024, 768}},
        {"start-up", {1000, 3000}, {384, 0, 256, 768}},
        {"start-up", {800, 600}, {112, 84, 800, 600}},
        {"end", {4000, 3000}, {0, 0, 1024, 768}},
        // 1024 x 341.3 keeps the proportions; 384 - 170.5 goes to the even 214.
        {"end", {3000, 1000}, {0, 214, 1024, 341}},
        {"end", {800, 600}, {112, 84, 800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.picture.width()) + "x"
                     + std::to_string(c.picture.height()));
        // A red edge round the picture shows whether the whole of it is in the window.
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const int edge = qMax(c.picture.width(), c.picture.height()) / 40;
        QPainter(&picture).fillRect(QRect(QPoint(0, 0), c.picture).adjusted(edge, edge, -edge, -edge), Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
        folder.writeBytes("\\pic\\big.png", png);
        const bool end = std::string(c.window) == "end";
        writeSysDat(end ? QStringLiteral("[sys]\r\nkeep=true\r\n[form5]\r\nvisible=true\r\nalign=auto\r\n"
                                         "picline=\\pic\\big.png\r\n")
                        : albumWithStartup("align=auto\r\npicline=\\pic\\big.png\r\n"));
        start();
        Form1->FormActivate();
        Form* window = end ? static_cast<Form*>(Form13) : static_cast<Form*>(Form1);
        EXPECT_EQ(window->geometry(), c.expected);
        const Image* image = end ? Form13->Image1 : Form1->Image1;
        EXPECT_EQ(image->picture().size(), c.expected.size());
        const QImage shown = takeScreenshot(window, QStringLiteral("fitted_%1_window_%2x%3")
                                                        .arg(QLatin1String(c.window))
                                                        .arg(c.picture.width())
                                                        .arg(c.picture.height()));
        ASSERT_EQ(shown.size(), c.expected.size());
        for (const QPoint corner : {QPoint(1, 1), QPoint(shown.width() - 2, shown.height() - 2)})
            EXPECT_EQ(QColor(shown.pixel(corner)), QColor(Qt::red)) << corner.x() << "," << corner.y();
        EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::darkCyan));
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        AppTest::TearDown();
    }
}

// A start-up window without a placement would stay where its window description parks it, off
// the screen; it stands in the middle of the screen at its own size instead.
TEST_F(StartupWindow, StartupWindowWithoutPlacementStandsInTheMiddleOfTheScreen)
{
    for (const char* align : {"", "align=Auto\r\n"}) {
        SCOPED_TRACE(align);
        writePicture(folder, "\\pic\\start.bmp", {300, 200});
        writeSysDat(albumWithStartup(QString::fromLatin1(align) + "picline=\\pic\\start.bmp\r\n"));
        start();
        Form1->FormActivate();
        const QSize size = Form1->size();
        EXPECT_EQ(Form1->geometry(), QRect(QPoint((1024 - size.width()) / 2, (768 - size.height()) / 2), size));
        AppTest::TearDown();
    }
}

TEST_F(StartupWindow, StartupVideoPlaysOnItsPanelAndItsEndEndsTheWindowSoon)
{
    folder.writeBytes("\\video\\start.avi", QByteArray(64, 'v'));
    writeSysDat(albumWithStartup("picture=false\r\nradio=true\r\nradioline=\\video\\start.avi\r\ntimer1=10000\r\n"));
    start();
    Form1->FormActivate();
    ASSERT_EQ(services->callsOf("media.play").size(), 1);
    EXPECT_TRUE(Form1->Panel1->visible());
    EXPECT_EQ(Form1->Panel1->geometry(), Form1->rect());
    EXPECT_TRUE(Form1->Image1->visible());
    EXPECT_EQ(Form1->Timer1->interval(), 10000);
    EXPECT_FALSE(Form1->WebBrowser1->visible());

    services->lastMediaBackend()->finishPlaying();
    EXPECT_EQ(Form1->Timer1->interval(), 100);

    // A notice after the window has ended starts nothing.
    Form1->Timer1->fire();
    services->lastMediaBackend()->finishPlaying();
    EXPECT_FALSE(Form1->Timer1->enabled());
}

TEST_F(StartupWindow, VideoThatCannotBePlayedIsReportedAndThePictureStays)
{
    folder.writeBytes("\\video\\start.avi", QByteArray(64, 'v'));
    writeSysDat(albumWithStartup("picture=false\r\nradio=true\r\nradioline=\\video\\start.avi\r\n"));
    start();
    Form1->FormActivate();
    services->lastMediaBackend()->failPlaying("无法播放文件：start.avi");
    EXPECT_FALSE(Form1->Panel1->visible());
    EXPECT_TRUE(Form1->Image1->visible());
    EXPECT_EQ(services->errors(), QStringList{"无法播放文件：start.avi"});
    EXPECT_EQ(Form1->Timer1->interval(), 3000);
}

TEST_F(StartupWindow, MissingVideoLeavesOnlyTheEmptyPicture)
{
    writeSysDat(albumWithStartup("picture=false\r\nradio=true\r\nradioline=\\video\\none.avi\r\n"));
    start();
    Form1->FormActivate();
    EXPECT_TRUE(services->callsOf("media.open").isEmpty());
    EXPECT_FALSE(Form1->Panel1->visible());
    EXPECT_TRUE(Form1->Image1->visible());
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(StartupWindow, WebPageInTheChineseCodePageIsShownWhenPictureAndVideoAreBothOff)
{
    folder.writeBytes("\\web\\index.htm",
                      encodeLocalText("<html><head><meta charset=gb2312></head><body><p>欢迎光临</p>"
                                      "<img src=\"logo.bmp\"></body></html>"));
    writePicture(folder, "\\web\\logo.bmp", {20, 10});
    writeSysDat(
        albumWithStartup("align=alnone\r\nheight=300\r\nwidth=400\r\npicture=false\r\nradio=false\r\n"
                         "webline=\\web\\index.htm\r\n"));
    start();
    Form1->FormActivate();
    EXPECT_TRUE(Form1->WebBrowser1->visible());
    EXPECT_EQ(Form1->WebBrowser1->geometry(), QRect(0, 0, 400, 300));
    EXPECT_TRUE(Form1->WebBrowser1->toPlainText().contains("欢迎光临"));
    EXPECT_TRUE(Form1->WebBrowser1->location().isLocalFile());
    saveScreenshot(Form1, "startup_album_web_page");

    // The end of the start-up window leaves the page.
    Form1->Timer1->fire();
    EXPECT_TRUE(Form1->WebBrowser1->toPlainText().isEmpty());
}

// The page came with an album from a stranger: its links to the album's documents open at once,
// a program or a file outside the album only after a yes, and a link the page cannot mean is
// said, not passed over.
TEST_F(StartupWindow, TheWebPagesLinksOpenTheAlbumsDocumentsAndAskBeforeAnythingElse)
{
    folder.writeText("\\web\\index.htm", "<p>page</p>");
    folder.writeText("\\web\\manual.pdf", "%PDF-1.4");
    folder.writeText("\\web\\setup.desktop", "[Desktop Entry]\nExec=sh\n");
    writeSysDat(albumWithStartup("picture=false\r\nradio=false\r\nwebline=\\web\\index.htm\r\n"));
    start();
    Form1->FormActivate();
    ASSERT_TRUE(Form1->WebBrowser1->toPlainText().contains("page"));
    const struct {
        const char* href;
        const char* said;  // the start of the question or message; none for a document that opens
        QString opened;    // what the desktop is given
    } links[] = {
        {"manual.pdf", "", folder.filePath("web/manual.pdf")},
        {"setup.desktop", "这是一个程序：", {}},
        {"../../../../../../../../../../bin/sh", "这是一个程序：", {}},
        {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\bin\\sh", "这是一个程序：", {}},
        {"/bin/sh", "“/bin/sh”不是网页或电子邮件地址", {}},
        {"file:///bin/sh", "“file:///bin/sh”不是网页或电子邮件地址", {}},
        {"javascript:alert(1)", "“javascript:alert(1)”不是网页或电子邮件地址", {}},
        {"mailto:me@example.org", "", "mailto:me@example.org"},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.href);
        services->clear();
        emit Form1->WebBrowser1->anchorClicked(QUrl(QString::fromUtf8(l.href)));
        EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
        if (l.opened.isEmpty()) {
            EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
            EXPECT_EQ(services->messages().size(), 1);
            const QString said = services->messages().value(0);
            EXPECT_TRUE(said.startsWith(QString::fromUtf8(l.said))) << said.toStdString();
            continue;
        }
        EXPECT_TRUE(services->messages().isEmpty());
        EXPECT_EQ(services->callsOf("shellOpen").value(0).args.value(0), l.opened);
    }
}

TEST_F(StartupWindow, MissingPictureKeyShowsThePictureNotThePage)
{
    writeSysDat(albumWithStartup("radio=false\r\nwebline=\\web\\index.htm\r\n"));
    folder.writeText("\\web\\index.htm", "<p>page</p>");
    start();
    Form1->FormActivate();
    EXPECT_TRUE(Form1->Image1->visible());
    EXPECT_FALSE(Form1->WebBrowser1->visible());
}

TEST_F(StartupWindow, PictureThatCannotBeDecodedIsReportedAndTheAlbumStillStarts)
{
    folder.writeBytes("\\pic\\start.jpg", "not a picture");
    writeSysDat(albumWithStartup("picline=\\pic\\start.jpg\r\ntimer1=4000\r\n")
                + "[form2]\r\ncolor=65280\r\n[form3]\r\ncolor=255\r\n");
    start();
    Form1->FormActivate();
    EXPECT_EQ(services->errors().size(), 1);
    // What follows the picture was still prepared, the loader included.
    EXPECT_EQ(Form2->color(), 65280);
    EXPECT_EQ(Form3->color(), 255);
    EXPECT_EQ(Form14->formStyle(), Form::StayOnTop);
    EXPECT_EQ(Form1->Timer1->interval(), 4000);
}

struct WindowPictureCase {
    const char* name;
    const char* sections;  // added to a played album without a start-up window
    bool backdrop;         // the backdrop's picture, else the main window's background
    bool taken;            // the picture control takes "proportional" and is shown
    bool loaded;
    int errors;
};

class PlayStartWindowPicture : public StartupTest, public ::testing::WithParamInterface<WindowPictureCase> {};

// The main window's background and the backdrop's picture are taken at the start of a played
// album; a missing file is passed over, and one that cannot be decoded is told while the start
// goes on.
TEST_P(PlayStartWindowPicture, IsShownProportionalWhenItsFileExists)
{
    const WindowPictureCase& c = GetParam();
    writePicture(folder, "\\pic\\back.bmp", {120, 90});
    folder.writeBytes("\\pic\\bad.bmp", "not a picture");
    writeSysDat(QStringLiteral("[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n") + QString::fromLatin1(c.sections));
    start();
    Form1->FormActivate();

    const Image* picture = c.backdrop ? Form2->Image1 : Form3->Images[1];
    if (c.taken) {
        EXPECT_TRUE(picture->visible());
    }
    EXPECT_EQ(picture->picture().size(), c.loaded ? QSize(120, 90) : QSize(0, 0));
    EXPECT_EQ(picture->proportional(), c.taken);
    EXPECT_EQ(services->errors().size(), c.errors);
    // The start went on to its end.
    EXPECT_EQ(Form14->formStyle(), Form::StayOnTop);
    EXPECT_EQ(Form1->Timer1->interval(), 1);
    if (c.loaded) {
        Form1->Timer1->fire();
        saveScreenshot(c.backdrop ? static_cast<Form*>(Form2) : Form3,
                       QStringLiteral("startup_play_%1").arg(QString::fromLatin1(c.name)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartupWindow, PlayStartWindowPicture,
    ::testing::Values(
        WindowPictureCase{"MainWindowBackground",
                          "[form3]\r\npicture=true\r\npicline=\\pic\\back.bmp\r\nproportional=1\r\n", false, true, true,
                          0},
        WindowPictureCase{"MainWindowBackgroundSwitchedOff",
                          "[form3]\r\npicture=false\r\npicline=\\pic\\back.bmp\r\nproportional=1\r\n", false, false,
                          false, 0},
        WindowPictureCase{"MainWindowBackgroundMissing",
                          "[form3]\r\npicture=true\r\npicline=\\pic\\none.bmp\r\nproportional=1\r\n", false, false,
                          false, 0},
        WindowPictureCase{"MainWindowBackgroundUndecodable",
                          "[form3]\r\npicture=true\r\npicline=\\pic\\bad.bmp\r\nproportional=1\r\n", false, true, false,
                          1},
        WindowPictureCase{"Backdrop", "[form2]\r\npicture=true\r\npicline=\\pic\\back.bmp\r\nproportional=1\r\n", true,
                          true, true, 0},
        WindowPictureCase{"BackdropWithoutPictureKey", "[form2]\r\npicline=\\pic\\back.bmp\r\nproportional=1\r\n", true,
                          false, false, 0},
        WindowPictureCase{"BackdropMissing", "[form2]\r\npicture=true\r\npicline=\\pic\\none.bmp\r\nproportional=1\r\n",
                          true, false, false, 0},
        WindowPictureCase{"BackdropUndecodable",
                          "[form2]\r\npicture=true\r\npicline=\\pic\\bad.bmp\r\nproportional=1\r\n", true, true, false,
                          1}),
    [](const ::testing::TestParamInfo<WindowPictureCase>& info) { return std::string(info.param.name); });

// Which album windows fill the screen: the start-up window, the backdrop and the end window
// maximised, the main window aligned to the client area.
struct FillingWindows {
    bool startup = false;
    bool backdrop = false;
    bool main = false;
    bool end = false;
    bool operator==(const FillingWindows&) const = default;
};

void PrintTo(const FillingWindows& w, std::ostream* out)
{
    *out << "startup " << w.startup << ", backdrop " << w.backdrop << ", main " << w.main << ", end " << w.end;
}

struct AlclientCase {
    const char* name;
    const char* form1Keys;  // of a shown start-up window
    const char* sections;
    FillingWindows expected;
};

class AlclientAtPlayStart : public StartupTest, public ::testing::WithParamInterface<AlclientCase> {};

TEST_P(AlclientAtPlayStart, FillsTheScreenWithTheWindowOfItsSectionOnly)
{
    const AlclientCase& c = GetParam();
    writeSysDat(albumWithStartup(QString::fromLatin1(c.form1Keys)) + QString::fromLatin1(c.sections));
    start();
    Form1->FormActivate();
    const FillingWindows filling{Form1->windowState() == Form::StateMaximized,
                                 Form2->windowState() == Form::StateMaximized, isClientAligned(Form3),
                                 Form13->windowState() == Form::StateMaximized};
    EXPECT_EQ(filling, c.expected);
    // The backdrop fills the screen maximised, never aligned to it.
    EXPECT_FALSE(isClientAligned(Form2));
}

INSTANTIATE_TEST_SUITE_P(
    StartupWindow, AlclientAtPlayStart,
    ::testing::Values(
        AlclientCase{"NoneAligned",
                     "align=alnone\r\n",
                     "[form2]\r\nalign=alnone\r\n[form3]\r\nalign=alnone\r\n[form5]\r\nalign=alnone\r\n",
                     {}},
        AlclientCase{"StartupWindow",
                     "align=alclient\r\n",
                     "[form2]\r\nalign=alnone\r\n[form3]\r\nalign=alnone\r\n[form5]\r\nalign=alnone\r\n",
                     {.startup = true}},
        AlclientCase{"Backdrop",
                     "align=alnone\r\n",
                     "[form2]\r\nalign=alclient\r\n[form3]\r\nalign=alnone\r\n[form5]\r\nalign=alnone\r\n",
                     {.backdrop = true}},
        AlclientCase{"MainWindow",
                     "align=alnone\r\n",
                     "[form2]\r\nalign=alnone\r\n[form3]\r\nalign=alclient\r\n[form5]\r\nalign=alnone\r\n",
                     {.main = true}},
        AlclientCase{"EndWindow",
                     "align=alnone\r\n",
                     "[form2]\r\nalign=alnone\r\n[form3]\r\nalign=alnone\r\n[form5]\r\nalign=alclient\r\n",
                     {.end = true}}),
    [](const ::testing::TestParamInfo<AlclientCase>& info) { return std::string(info.param.name); });

TEST_F(StartupWindow, EndOfAPlayedStartShowsTheBackdropItAsksForAndTheMainWindow)
{
    writeSysDat(albumWithStartup("timer1=500\r\n") +
                "[form2]\r\nvisible=1\r\nalign=alnone\r\ntop=5\r\nleft=6\r\nheight=70\r\nwidth=80\r\ncolor=128\r\n"
                "[form3]\r\nalign=alnone\r\ntop=40\r\nleft=50\r\nheight=200\r\nwidth=300\r\nborderstyle=bsDialog\r\n");
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "[tutorial]\r\nexecute=1\r\n");
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form2->geometry(), QRect(6, 5, 80, 70));
    EXPECT_EQ(Form3->borderStyle(), Form::BorderDialog);
    EXPECT_EQ(Form2->color(), 128);
    EXPECT_FALSE(Form2->visible());

    Form1->Timer1->fire();
    EXPECT_TRUE(Form2->visible());
    EXPECT_FALSE(Form2->enabled());
    EXPECT_TRUE(Form3->visible());
    EXPECT_FALSE(Form1->visible());
    EXPECT_EQ(Form1->geometry(), QRect(50, 40, 300, 200));
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    // A finished album never opens the tutorial.
    EXPECT_FALSE(Form49->visible());
}

// The desktop may let the main window's activation come after its first click, or not at all:
// its close and minimise elements work from that first click all the same.
TEST_F(StartupWindow, MainWindowElementsWorkFromTheFirstClickBeforeAnyActivation)
{
    writeSysDat(
        "[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n"
        "[minimizeforbutton]\r\nvisible=true\r\n[closeforpic]\r\nvisible=true\r\n");
    start();
    Form1->FormActivate();
    Form1->Timer1->fire();
    ASSERT_TRUE(Form3->visible());
    ASSERT_NE(Form::activeForm(), Form3);

    Form3->SpeedButtons[35]->click();
    EXPECT_EQ(Form3->windowState(), Form::StateMinimized);
    bool ended = false;
    Form1->onClose = [&](Form::CloseAction&) { ended = true; };
    Form3->Images[40]->click();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join(" | ").toStdString();
}

// The backdrop is shown disabled behind the album or the designer; a click on it must never bring
// it over the windows it stands behind, also when the album keeps its windows off the taskbar.
TEST_F(StartupWindow, BackdropStaysBehindTheWindowsItStandsBehind)
{
    const struct {
        const char* name;
        QString sysDat;
    } cases[] = {
        {"design", QString()},
        {"album", albumWithStartup("timer1=500\r\n") + "[form2]\r\nvisible=1\r\n"},
        {"album in the tray",
         albumWithStartup("timer1=500\r\n") + "[form2]\r\nvisible=1\r\n[form25]\r\ncheckbox2=1\r\n"},
    };
    for (const auto& c : cases) {
        writeSysDat(c.sysDat);
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        ASSERT_TRUE(Form2->visible()) << c.name;
        EXPECT_TRUE(Form2->windowFlags().testFlag(Qt::WindowStaysOnBottomHint)) << c.name;
        for (const Form* front : {static_cast<const Form*>(Form3), static_cast<const Form*>(Form6)})
            EXPECT_FALSE(front->windowFlags().testFlag(Qt::WindowStaysOnBottomHint)) << c.name;
        AppTest::TearDown();
        AppTest::SetUp();
    }
    Form::setTaskbarButtonsHidden(false);
}

TEST_F(StartupWindow, DesignStartReopensTheTutorialAtItsStepAndPlace)
{
    folder.writeText("\\DATA\\tutorial\\tutorial.ini",
                     "[tutorial]\r\nexecute=1\r\nstep=3\r\nleft=100\r\ntop=120\r\n"
                     "[step3]\r\ncaption=第三步\r\nshow=加入按钮&再加入图像\r\npic=\\DATA\\tutorial\\3.bmp\r\n");
    writePicture(folder, "\\DATA\\tutorial\\3.bmp", {50, 40});
    start();
    Form1->FormActivate();
    Form1->Timer1->fire();
    EXPECT_TRUE(Form49->visible());
    EXPECT_EQ(QPoint(Form49->left(), Form49->top()), QPoint(100, 120));
    EXPECT_EQ(Form49->caption(), "第三步");
    EXPECT_EQ(shared().TutorialStep, 3);
    EXPECT_EQ(shared().TutorialText, "加入按钮&再加入图像");
    EXPECT_EQ(Form49->Memo1->lines(), (QStringList{"加入按钮", "再加入图像"}));
    EXPECT_TRUE(Form49->Image1->visible());
    EXPECT_EQ(Form49->Image1->picture().size(), QSize(50, 40));
}

// A preview of a design without a close element of its own (an empty one) stands in the desktop's
// frame with its close button, in the middle of the screen when the design gives it no place, and
// takes the keyboard from the start-up window that goes, so that Escape closes it. A finished
// album, and a preview with a close element or a border of its own, keep their looks.
TEST_F(StartupWindow, APreviewWithoutCloseElementHasAFrameAndTakesTheKeyboard)
{
    const struct {
        const char* name;
        const char* file;
        bool framed;
    } cases[] = {
        {"empty preview", "[sys]\r\nkeep=true\r\ntryrun=true\r\nnewtryrun=false\r\n", true},
        {"finished album", "[sys]\r\nkeep=true\r\n", false},
        {"preview with a close element", "[sys]\r\nkeep=true\r\ntryrun=true\r\n[closeforlabel]\r\nvisible=true\r\n",
         false},
        {"full-screen preview", "[sys]\r\nkeep=true\r\ntryrun=true\r\n[form3]\r\nalign=alclient\r\n", false},
        {"preview with a border of its own",
         "[sys]\r\nkeep=true\r\ntryrun=true\r\n[form3]\r\nborderstyle=bsToolWindow\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSysDat(QLatin1String(c.file) + QStringLiteral("[form1]\r\nvisible=0\r\n"));
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        ASSERT_TRUE(Form3->visible());
        EXPECT_EQ(Form3->borderStyle() == Form::BorderSingle, c.framed);
        if (c.framed) {
            const SharedVariables& v = shared();
            EXPECT_NEAR(Form3->geometry().center().x(), v.ScreenWidth / 2, 1);
            EXPECT_NEAR(Form3->geometry().center().y(), v.ScreenHeight / 2, 1);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), Form3);
            int ends = 0;
            Form1->onClose = [&ends](Form::CloseAction&) { ++ends; };
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(QApplication::activeWindow(), &escape);
            EXPECT_EQ(ends, 1);
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
