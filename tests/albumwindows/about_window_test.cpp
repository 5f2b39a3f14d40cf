/*
 * Drives the about window Form14 through design and play sessions. Its two titles open their links
 * only in a played album. Their addresses are set through an input box, and a hover font shows
 * once for each restore that arms it. Clicking the picture places the element named in Form6, and
 * deleting a title resets its place and look. Last, a screenshot confirms the placed elements are
 * drawn.
 */
#include "album_fixture.h"

#include "albumwindows/album_window_ini.h"
#include "model/button_section.h"

namespace {

using AboutWindow = AlbumWindowsTest;

// Two title sections; the keys ending in 2 give the hover font used once a title is armed, while
// the plain keys give the normal font.
const QString kTitles = QStringLiteral(
    "[htmii]\r\ncaption=我的主页\r\nline=www.example.org\r\nfont.name=宋体\r\nfont.size=10\r\n"
    "font.name2=黑体\r\nfont.style.fsunderline2=1\r\n"
    "[mailii]\r\ncaption=给我写信\r\nline=me@example.org\r\n");

TEST_F(AboutWindow, TheTitlesOpenTheirAddressesAsStoredInAPlayedAlbumOnly)
{
    touch("\\sound\\home.wav");
    // In a design session the clicks open nothing, even with the title's sound file present on
    // disk.
    startDesign(designFile(kTitles + "[htmii]\r\nsound=\\sound\\home.wav\r\n"));
    open(Form14);
    Form14->Label38Click();
    Form14->Label39Click();
    EXPECT_EQ(callsOf("shellOpen"), 0);

    // Writing sys.dat with a play file turns the album into a played one, and after reopening the
    // same clicks open both addresses.
    folder.writeText("\\sys.dat", playFile(kTitles));
    open(Form14);
    Form14->Label38Click();
    Form14->Label39Click();
    ASSERT_EQ(callsOf("shellOpen"), 2);
    // No scheme is added: the desktop decides what the address opens.
    EXPECT_EQ(services->callsOf("shellOpen")[0].args[0], "www.example.org");
    EXPECT_EQ(services->callsOf("shellOpen")[1].args[0], "mailto:me@example.org");
    EXPECT_TRUE(Form14->visible());

    // A title without an address sends nothing; an e-mail address with its scheme gets no second.
    albumWindowIni().writeString("htmii", "line", "");
    albumWindowIni().writeString("mailii", "line", "mailto:you@example.org");
    services->clear();
    Form14->Label38Click();
    Form14->Label39Click();
    EXPECT_EQ(services->callsOf("shellOpen").size(), 1);
    EXPECT_EQ(services->callsOf("shellOpen").value(0).args.value(0), "mailto:you@example.org");
}

TEST_F(AboutWindow, LinkSettingsStoreTheAnswerOrTheMakersAddressForNone)
{
    startDesign(designFile("[mailii]\r\nline=\r\n"));
    open(Form14);
    shared().CurrentElement = "mailii";
    // An empty answer stores the default mail address; the box receives its caption, its prompt
    // and the current, empty, address.
    services->queueInput(QString());
    Form14->N31Click();
    EXPECT_EQ(stored("mailii", "line"), defaultMailAddress());
    EXPECT_EQ(services->callsOf("inputBox")[0].args, QStringList({"连接邮箱", "请输入你的电邮地址：", ""}));

    shared().CurrentElement = "htmii";
    services->queueInput(QStringLiteral("http://album.example.org"));
    Form14->N31Click();
    EXPECT_EQ(stored("htmii", "line"), "http://album.example.org");
    // A cancelled box keeps the stored address.
    Form14->N31Click();
    EXPECT_EQ(stored("htmii", "line"), "http://album.example.org");
}

TEST_F(AboutWindow, ATitleShowsItsHoverFontOnceAfterEachHoverRestore)
{
    startPlay(playFile(kTitles));
    open(Form14);
    Label* home = Form14->Label38;
    home->show();
    // Before any restore has armed it the title keeps its font.
    moveTo(home, {3, 3});
    EXPECT_EQ(home->font().name, "宋体");

    // Form3's Button2Click is the restore that arms the title; the hover then shows the hover font
    // and sets the armed count back to 0, so a second hover needs another restore.
    Form3->Button2Click();
    moveTo(home, {4, 4});
    EXPECT_EQ(home->font().name, "黑体");
    EXPECT_TRUE(home->font().underline);
    // A hover font without "font.size2" is 8 points.
    EXPECT_EQ(home->font().size(), 8);
    EXPECT_EQ(shared().HoverArmed.value("htmii"), 0);

    // The mouse over the window's surface puts the normal font back.
    moveTo(Form14->Image2, {100, 100});
    EXPECT_EQ(home->font().name, "宋体");
    EXPECT_FALSE(home->font().underline);
}

TEST_F(AboutWindow, TitlesArePlacedAtTheClickWithTheirLook)
{
    startDesign(designFile(kTitles));
    open(Form14);
    // Making the title transparent first checks that placing it turns transparency off again;
    // Form6's Label2 caption names the element that the next click places.
    Form14->Label39->setTransparent(true);
    Form6->Label2->setCaption("mailii");
    click(Form14->Image2, {20, 60});
    Label* mail = Form14->Label39;
    EXPECT_TRUE(mail->visible());
    // A placed title gets the size 73 x 17, and that size is written to its section.
    EXPECT_EQ(mail->geometry(), QRect(20, 60, 73, 17));
    EXPECT_EQ(mail->caption(), "给我写信");
    EXPECT_FALSE(mail->transparent());
    // 0xF0CAA6 is 15780518 in decimal, the same colour the deleting test finds stored.
    EXPECT_EQ(mail->color(), 0xF0CAA6);
    EXPECT_EQ(stored("mailii", "visible"), "true");
    EXPECT_EQ(stored("mailii", "height"), "17");
    EXPECT_EQ(stored("mailii", "width"), "73");

    // The system-settings window's buttons are not this window's to place.
    Form6->Label2->setCaption("music");
    click(Form14->Image2, {20, 120});
    EXPECT_FALSE(Form15->SpeedButton37->visible());
}

TEST_F(AboutWindow, DeletingATitleKeepsItsLinkAndHoverFontForTheNextPlacement)
{
    // The title starts visible at top 30 with cursor -21 and autosize on. Deleting it resets each
    // of these to its default but leaves line, font.name2 and the underline intact.
    startDesign(designFile(kTitles + "[htmii]\r\nvisible=true\r\ntop=30\r\ncursor=-21\r\nautosize=1\r\n"));
    open(Form14);
    Label* home = Form14->Label38;
    home->show();
    home->setCursorId(cursors::HandPoint);
    shared().CurrentElement = "htmii";
    Form14->N40Click();
    EXPECT_FALSE(home->visible());
    EXPECT_EQ(home->cursorId(), 0);
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"visible", "false"},
                                                                    {"top", "0"},
                                                                    {"left", "0"},
                                                                    {"height", "17"},
                                                                    {"width", "73"},
                                                                    {"color", "15780518"},
                                                                    {"autosize", "0"},
                                                                    {"cursor", "0"},
                                                                    {"font.height", "-13"},
                                                                    {"line", "www.example.org"},
                                                                    {"font.name2", "黑体"},
                                                                    {"font.style.fsunderline2", "1"}})
        EXPECT_EQ(stored("htmii", name), QString::fromUtf8(value)) << name;

    // The OK button's delete leaves the titles alone.
    shared().CurrentElement = "htmii";
    Form14->N15Click();
    EXPECT_EQ(stored("ok2", "visible"), "<none>");
}

TEST_F(AboutWindow, TitleCommandsFollowTheirItemsAndTheMoveTicksThem)
{
    startDesign(designFile(kTitles));
    open(Form14);
    Label* mail = Form14->Label39;
    mail->show();
    moveTo(mail, {2, 2});
    // Hovering a title makes it the current element, so the commands below act on mailii.
    ASSERT_EQ(shared().CurrentElement, "mailii");
    EXPECT_FALSE(Form14->N37->checked());

    // Each click turns its option on. The stored cursor -21 matches the HandPoint cursor set on
    // the label, and transparency and autosize are stored as 1.
    Form14->N37->click();
    Form14->N38->click();
    Form14->N41->click();
    EXPECT_EQ(mail->cursorId(), cursors::HandPoint);
    EXPECT_TRUE(mail->transparent());
    EXPECT_TRUE(mail->autoSize());
    EXPECT_EQ(stored("mailii", "cursor"), "-21");
    EXPECT_EQ(stored("mailii", "transparent"), "1");
    EXPECT_EQ(stored("mailii", "autosize"), "1");

    FontDef hover;
    hover.name = "楷体";
    // The queued font answers the font dialog. N34 writes only the hover keys, leaving font.name
    // unset, and the label shows the new font at once.
    services->queueFont(hover);
    Form14->N34Click();
    EXPECT_EQ(stored("mailii", "font.name2"), "楷体");
    EXPECT_EQ(stored("mailii", "font.name"), "<none>");
    EXPECT_EQ(mail->font().name, "楷体");
}

TEST_F(AboutWindow, OkClosesTheWindowByTheAboutSection)
{
    // In a played album with checked=0 in [form14], OK re-enables Form3 and hides the window.
    startPlay(playFile("[form14]\r\nchecked=0\r\n"));
    open(Form14);
    Form3->setEnabled(false);
    Form14->SpeedButton1Click();
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_FALSE(Form14->visible());
}

// The about window as a person sees it after the elements are placed: each at its click point
// over the window's picture, with its caption.
TEST_F(AboutWindow, ThePlacedElementsShowWithTheirCaptionsOverThePicture)
{
    startDesign(designFile(kTitles));
    open(Form14);
    // Expected top-left corners; each matches the point clicked for its element in the loop below.
    const std::pair<QWidget*, QPoint> placed[] = {
        {Form14->Label38, {55, 150}}, {Form14->Label39, {55, 180}}, {Form14->SpeedButton1, {51, 220}}};
    for (auto [armed, point] : std::initializer_list<std::pair<const char*, QPoint>>{
             {"htmii", {55, 150}}, {"mailii", {55, 180}}, {"ok2", {51, 220}}}) {
        Form6->Label2->setCaption(armed);
        click(Form14->Image2, point);
    }
    const QImage shot = takeScreenshot(Form14, "albumwindows_about");
    const QImage picture = Form14->Image1->grab().toImage();
    for (const auto& [control, point] : placed) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect place = placeIn(Form14, control);
        EXPECT_EQ(place.topLeft(), point);
        // Inset by 2 pixels so that edges and borders do not count, more than 20 inked pixels show
        // that a caption is drawn.
        EXPECT_GT(inkIn(shot, place.adjusted(2, 2, -2, -2)), 20) << "its caption";
        int changed = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                changed += alike(shot.pixel(x, y),
                                 picture.pixel(QPoint(x, y) - placeIn(Form14, Form14->Image1).topLeft()))
                               ? 0
                               : 1;
        }
        EXPECT_GT(changed, 20) << "it is drawn over the window's picture";
    }
    EXPECT_TRUE(captionsNotShown(shot, Form14).isEmpty()) << captionsNotShown(shot, Form14).join(", ").toStdString();
}

}  // namespace
