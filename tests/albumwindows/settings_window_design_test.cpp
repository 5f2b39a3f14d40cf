/*
 * Exercises the settings window Form15 in design mode, where clicks on its surface place buttons
 * and its popup items edit one button at a time. Form6's Label2 names the armed element. A left
 * click on Image2 places that button at the click point with an 80 by 40 size, stores its section
 * and clears the label. The items act on shared().CurrentElement, which a press on a button sets,
 * and write to the section of that name, usually taking the undo copy bak.dat first. Moving the
 * window or a button needs its move item, and a played album places nothing.
 */
#include "album_fixture.h"

#include "canvas/focus_frame.h"

namespace {

using SettingsWindowDesign = AlbumWindowsTest;

// Keys appended to this text with no new header land in the music section, because that section
// comes last.
const QString kMusic = QStringLiteral("[music]\r\ncaption=关闭音乐\r\ncaption2=启动音乐\r\n");

TEST_F(SettingsWindowDesign, AClickOnTheSurfacePlacesTheArmedButtonOnceWithItsCaption)
{
    // Each case pairs the armed section name with a getter for its button. The lambdas defer
    // reading Form15's members until each case runs, which is after startDesign.
    struct Case {
        const char* armed;
        SpeedButton* (*button)();
        const char* caption;
    };
    const Case cases[] = {
        {"music", [] { return Form15->SpeedButton37; }, "关闭音乐"},
        {"soft2", [] { return Form15->SpeedButton41; }, "运行附件"},
        {"ok", [] { return Form15->SpeedButton1; }, "确  定"},
    };
    startDesign(designFile(kMusic));
    open(Form15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armed);
        Form6->Label2->setCaption(c.armed);
        // Arming happens through Label2's caption. The click at 30, 50 becomes the button's
        // top-left, and the 80 by 40 size comes from the placement itself.
        click(Form15->Image2, {30, 50});
        SpeedButton* button = c.button();
        EXPECT_TRUE(button->visible());
        EXPECT_EQ(button->geometry(), QRect(30, 50, 80, 40));
        EXPECT_EQ(button->caption(), QString::fromUtf8(c.caption));
        // visible is stored as the word true, unlike the 0 and 1 flags used for other keys.
        EXPECT_EQ(stored(c.armed, "visible"), "true");
        EXPECT_EQ(stored(c.armed, "top"), "50");
        EXPECT_EQ(stored(c.armed, "left"), "30");
        EXPECT_EQ(stored(c.armed, "height"), "40");
        EXPECT_EQ(stored(c.armed, "width"), "80");
        EXPECT_TRUE(Form6->Label2->caption().isEmpty());
    }
    // Placing took the undo copy first; a click with nothing armed places nothing.
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    // With the label empty, the click at 200, 200 leaves the ok button, the last one placed, where
    // it was.
    click(Form15->Image2, {200, 200});
    EXPECT_EQ(Form15->SpeedButton1->geometry(), QRect(30, 50, 80, 40));
}

TEST_F(SettingsWindowDesign, ARightPressDisarmsAndAPlayedAlbumPlacesNothing)
{
    startDesign(designFile(kMusic));
    open(Form15);
    Form6->Label2->setCaption("music");
    // A right press clears the label and places nothing.
    click(Form15->Image2, {30, 50}, Qt::RightButton);
    EXPECT_FALSE(Form15->SpeedButton37->visible());
    EXPECT_TRUE(Form6->Label2->caption().isEmpty());

    // Rewriting sys.dat as a play file and reopening Form15 turns the album into a played one,
    // where even an armed left click stores nothing.
    folder.writeText("\\sys.dat", playFile(kMusic));
    open(Form15);
    Form6->Label2->setCaption("music");
    click(Form15->Image2, {30, 50});
    EXPECT_FALSE(Form15->SpeedButton37->visible());
    EXPECT_EQ(stored("music", "visible"), "<none>");
}

TEST_F(SettingsWindowDesign, AButtonIsDraggedUnderMoveAndItsPlaceStoredAtTheRelease)
{
    // The picture path and the empty sound go into the music section and decide which popup items
    // are checked below.
    startDesign(designFile(kMusic + "picture=\\pic\\m.bmp\r\nsound=\r\n"));
    open(Form15);
    SpeedButton* music = Form15->SpeedButton37;
    music->setBounds(10, 10, 80, 40);
    music->show();
    music->setFlat(true);

    // Without "移动" the button stays, but the release stores where it stands.
    press(music, {5, 5});
    // Without N4 the 20, 10 drag leaves the button at 10, 10. The release still stores its place
    // and makes music the current element, with no undo copy.
    moveBy(music, {20, 10});
    release(music);
    EXPECT_EQ(music->pos(), QPoint(10, 10));
    EXPECT_EQ(stored("music", "left"), "10");
    EXPECT_FALSE(folder.exists("\\bak.dat"));
    EXPECT_EQ(shared().CurrentElement, "music");
    // The items show the button's state.
    EXPECT_TRUE(Form15->N18->checked());
    EXPECT_FALSE(Form15->N22->checked());
    EXPECT_TRUE(Form15->N17->checked());
    EXPECT_TRUE(Form15->N7->isVisible());

    // N4 enables moving. The same drag takes the button from 10, 10 to 30, 20, stores that place,
    // writes the undo copy and puts a focus frame over the button's bounds.
    Form15->N4->click();
    press(music, {5, 5});
    moveBy(music, {20, 10});
    release(music);
    EXPECT_EQ(music->pos(), QPoint(30, 20));
    EXPECT_EQ(stored("music", "top"), "20");
    EXPECT_EQ(stored("music", "left"), "30");
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    auto* frame = Form15->findChild<FocusFrame*>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->bounds(), music->geometry());

    // "名称转换" belongs to the switches only.
    Form15->SpeedButton1->show();
    // The pointer over the ok button hides N7.
    moveTo(Form15->SpeedButton1, {2, 2});
    EXPECT_FALSE(Form15->N7->isVisible());
}

TEST_F(SettingsWindowDesign, RenameStoresANewOffCaptionButNeverTheOnCaption)
{
    startDesign(designFile(kMusic));
    open(Form15);
    shared().CurrentElement = "music";

    services->queueInput(QStringLiteral("音乐已关"));
    // N7 opens an input box preset with the current caption2 and stores the answer as the new
    // caption2.
    Form15->N7Click();
    EXPECT_EQ(stored("music", "caption2"), "音乐已关");
    EXPECT_EQ(services->callsOf("inputBox")[0].args, QStringList({"名称转换", "名称必须与前一名称不同：", "启动音乐"}));

    // An answer equal to caption is refused with a message, and caption2 keeps its value.
    services->queueInput(QStringLiteral("关闭音乐"));
    Form15->N7Click();
    EXPECT_EQ(stored("music", "caption2"), "音乐已关");
    EXPECT_EQ(services->messages().last(), "名称相同，请重新输入。");

    // A cancelled box changes nothing and takes no undo copy; the shown caption never changes.
    QFile::remove(folder.filePath("\\bak.dat"));
    Form15->SpeedButton37->setCaption("启动音乐");
    // No answer is queued for this call, so the box acts as cancelled.
    Form15->N7Click();
    EXPECT_EQ(stored("music", "caption2"), "音乐已关");
    EXPECT_EQ(Form15->SpeedButton37->caption(), "启动音乐");
    EXPECT_FALSE(folder.exists("\\bak.dat"));

    services->clear();
    // For ok, N7 never opens the box.
    shared().CurrentElement = "ok";
    Form15->N7Click();
    EXPECT_EQ(callsOf("inputBox"), 0);
}

TEST_F(SettingsWindowDesign, DeleteResetsTheButtonAndItsSection)
{
    // The section carries a second caption, a sound, a hand cursor, flat, a bold font and a top,
    // so delete has something to reset in each of them.
    startDesign(designFile(kMusic
                           + "caption2=音乐已关\r\nvisible=true\r\nsound=\\s.wav\r\ncursor=-21\r\nflat=1\r\n"
                             "font.name=黑体\r\nfont.style.fsbold=1\r\ntop=33\r\n"));
    open(Form15);
    SpeedButton* music = Form15->SpeedButton37;
    music->show();
    music->setFlat(true);
    music->setCursorId(cursors::HandPoint);
    music->setLayout(SpeedButton::GlyphTop);
    FontDef bold = music->font();
    bold.bold = true;
    bold.name = "黑体";
    music->setFont(bold);
    shared().CurrentElement = "music";
    // N15 hides the button, resets its flat, cursor, layout and font, and rewrites the section to
    // the values below. caption and caption2 return to the music pair, top to 0 and height to 40.
    Form15->N15Click();

    EXPECT_FALSE(music->visible());
    EXPECT_FALSE(music->flat());
    EXPECT_EQ(music->cursorId(), 0);
    EXPECT_EQ(music->layout(), SpeedButton::GlyphLeft) << "as \"ltems\" 1 says";
    EXPECT_FALSE(music->font().bold);
    EXPECT_EQ(music->font().name, "宋体");
    EXPECT_EQ(music->font().size(), 10);
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"visible", "false"},
                                                                    {"caption", "关闭音乐"},
                                                                    {"caption2", "启动音乐"},
                                                                    {"sound", ""},
                                                                    {"cursor", "0"},
                                                                    {"flat", "0"},
                                                                    {"picture", "false"},
                                                                    {"ltems", "1"},
                                                                    {"top", "0"},
                                                                    {"height", "40"},
                                                                    {"font.name", "宋体"},
                                                                    {"font.size", "10"},
                                                                    {"font.height", "-11"},
                                                                    {"font.style.fsbold", "0"}})
        EXPECT_EQ(stored("music", name), QString::fromUtf8(value)) << name;
    EXPECT_TRUE(folder.exists("\\bak.dat"));
}

TEST_F(SettingsWindowDesign, ThePickersStoreFilesOfTheProgramFolderWithoutCopyingAndRefuseOthers)
{
    startDesign(designFile(kMusic));
    // Both files sit inside the album folder: a 16 by 16 glyph and an empty sound file.
    writeBitmap("\\pic\\glyph.bmp", {16, 16}, Qt::red);
    touch("\\sound\\click.wav");
    open(Form15);
    shared().CurrentElement = "music";

    services->queueOpenFile(native("\\pic\\glyph.bmp"));
    // N18 stores the chosen file as a folder-relative path and loads the glyph. The second click
    // clears picture to false and empties the glyph.
    Form15->N18->click();
    EXPECT_EQ(stored("music", "picture"), "\\pic\\glyph.bmp");
    EXPECT_EQ(Form15->SpeedButton37->glyph().size(), QSize(16, 16));

    Form15->N18->click();
    EXPECT_EQ(stored("music", "picture"), "false");
    EXPECT_TRUE(Form15->SpeedButton37->glyph().isNull());

    services->queueOpenFile(native("\\sound\\click.wav"));
    // N22 works the same way for the sound, but clearing leaves an empty string rather than false.
    Form15->N22->click();
    EXPECT_EQ(stored("music", "sound"), "\\sound\\click.wav");
    Form15->N22->click();
    EXPECT_EQ(stored("music", "sound"), "");

    // A file from elsewhere would be stored as a path that names nothing: it is refused.
    services->clear();
    services->queueOpenFile(QStringLiteral("/usr/share/sounds/other.wav"));
    Form15->N22->click();
    EXPECT_EQ(stored("music", "sound"), "");
    EXPECT_EQ(services->messages(), QStringList{"文件不在本软件目录内，请把文件复制到本软件目录内！"});
    // The picture picker refuses an outside file too, leaving picture at false.
    services->queueOpenFile(QStringLiteral("/usr/share/pixmaps/other.bmp"));
    Form15->N18->click();
    EXPECT_EQ(stored("music", "picture"), "false");
}

TEST_F(SettingsWindowDesign, HandAndFlatFollowTheirItems)
{
    startDesign(designFile(kMusic));
    open(Form15);
    shared().CurrentElement = "wav";
    // N21 toggles the hand cursor, stored as -21, and N17 toggles flat. A second click of each
    // stores 0.
    Form15->N21->click();
    EXPECT_EQ(Form15->SpeedButton38->cursorId(), cursors::HandPoint);
    EXPECT_EQ(stored("wav", "cursor"), "-21");
    Form15->N17->click();
    EXPECT_TRUE(Form15->SpeedButton38->flat());
    EXPECT_EQ(stored("wav", "flat"), "1");
    Form15->N21->click();
    Form15->N17->click();
    EXPECT_EQ(stored("wav", "cursor"), "0");
    EXPECT_EQ(stored("wav", "flat"), "0");
}

TEST_F(SettingsWindowDesign, TheFontCommandStoresTheChosenFontAndItsStyles)
{
    startDesign(designFile(kMusic));
    open(Form15);
    shared().CurrentElement = "music";
    FontDef chosen;
    chosen.name = "黑体";
    chosen.setSize(12);
    chosen.italic = true;
    chosen.color = 255;
    // The queued font is what the font dialog returns. N16 applies it to the button and stores
    // name, size, height, colour and each style flag, with size 12 stored alongside height -16.
    services->queueFont(chosen);
    Form15->N16Click();
    EXPECT_EQ(Form15->SpeedButton37->font(), chosen);
    EXPECT_EQ(stored("music", "font.name"), "黑体");
    EXPECT_EQ(stored("music", "font.size"), "12");
    EXPECT_EQ(stored("music", "font.height"), "-16");
    EXPECT_EQ(stored("music", "font.color"), "255");
    EXPECT_EQ(stored("music", "font.style.fsitalic"), "1");
    EXPECT_EQ(stored("music", "font.style.fsbold"), "0");
}

TEST_F(SettingsWindowDesign, GeneralSettingsAndBorderFillTheirDialogsAndTakeTheWindowsPlace)
{
    startDesign(designFile(kMusic));
    open(Form15);
    SpeedButton* music = Form15->SpeedButton37;
    music->setBounds(12, 34, 90, 45);
    music->setCaption("关闭音乐");
    music->setLayout(SpeedButton::GlyphTop);
    FontDef font = music->font();
    font.color = 0x00FF00;
    music->setFont(font);
    shared().CurrentElement = "music";
    // N14 opens Form4 titled with the section. Edit1 to Edit4 hold height, width, top and left,
    // Edit5 the caption and Shape1 the font colour, and GlyphTop shows as index 3. Form15 is
    // disabled and Form6 hidden while Form4 is open.
    Form15->N14Click();
    EXPECT_EQ(Form4->caption(), "music");
    EXPECT_EQ(Form4->ComboBox1->itemIndex(), 3);
    EXPECT_EQ(QStringList({Form4->Edit1->text(), Form4->Edit2->text(), Form4->Edit3->text(), Form4->Edit4->text()}),
              QStringList({"45", "90", "34", "12"}));
    EXPECT_EQ(Form4->Edit5->text(), "关闭音乐");
    EXPECT_EQ(Form4->Shape1->brushColor(), 0x00FF00);
    EXPECT_TRUE(Form4->visible());
    EXPECT_FALSE(Form15->isEnabled());
    EXPECT_FALSE(Form6->visible());

    Form15->setEnabled(true);
    // Form15 is re-enabled by hand so that N6 can run. N6 opens Form9 for the window border,
    // titled Form15Shape, and disables Form15 again.
    Form15->N6Click();
    EXPECT_EQ(Form9->caption(), "Form15Shape");
    EXPECT_EQ(Form9->Edit5->text(), "3");
    EXPECT_EQ(Form9->Shape2->brushColor(), 0xFF0000);
    EXPECT_FALSE(Form9->Edit1->isEnabled());
    EXPECT_TRUE(Form9->visible());
    EXPECT_FALSE(Form15->isEnabled());
}

TEST_F(SettingsWindowDesign, InDesignTheWindowIsDraggedOnlyUnderItsMoveItem)
{
    startDesign();
    open(Form15);
    Form15->moveTo(200, 200);
    // Without N2 the 15, 5 drag on the surface leaves the window at 200, 200. After N2 the same
    // drag moves it to 215, 205.
    press(Form15->Image2, {40, 40});
    moveBy(Form15->Image2, {15, 5});
    release(Form15->Image2);
    EXPECT_EQ(QPoint(Form15->left(), Form15->top()), QPoint(200, 200));
    Form15->N2->click();
    press(Form15->Image2, {40, 40});
    moveBy(Form15->Image2, {15, 5});
    release(Form15->Image2);
    EXPECT_EQ(QPoint(Form15->left(), Form15->top()), QPoint(215, 205));
    // The window's place is the window settings' to store.
    EXPECT_EQ(stored("form15", "left"), "<none>");
}

// The settings window as a person sees it after the buttons are placed: each at its click point
// with its caption.
TEST_F(SettingsWindowDesign, ThePlacedButtonsShowWithTheirCaptions)
{
    startDesign(designFile(kMusic + "[wav]\r\ncaption=关闭音效\r\n[lines]\r\ncaption=关闭歌词\r\n"));
    open(Form15);
    const std::pair<const char*, QPoint> placed[] = {
        {"music", {40, 40}}, {"wav", {140, 40}}, {"lines", {240, 40}}, {"ok", {200, 280}}};
    // Each placement arms its section and clicks at its own point, so every button lands at a
    // distinct top-left.
    for (const auto& [armed, point] : placed) {
        Form6->Label2->setCaption(armed);
        click(Form15->Image2, point);
    }
    const QImage shot = takeScreenshot(Form15, "albumwindows_settings_design");
    for (const auto& [section, point] : placed) {
        SCOPED_TRACE(section);
        const QRect place = placeIn(Form15, Form15->elementButton(section));
        EXPECT_EQ(place.topLeft(), point);
        // Each button's rectangle is shrunk by 3 pixels on every side to leave out its edge, and
        // what remains must score above 20 on inkIn.
        EXPECT_GT(inkIn(shot, place.adjusted(3, 3, -3, -3)), 20) << "its caption";
    }
    // captionsNotShown is called a second time so that the failure message can name the captions
    // missing from the shot.
    EXPECT_TRUE(captionsNotShown(shot, Form15).isEmpty()) << captionsNotShown(shot, Form15).join(", ").toStdString();
}

}  // namespace
