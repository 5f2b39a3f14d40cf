/*
 * Checks how an armed kind becomes an element on the canvas. A kind is armed by the text of
 * Form7->Label1, by the palette buttons' captions or by the designer tools. A left press on the
 * design surface, Images[2], places it. Press kinds appear at the press and release kinds at the
 * release, each with its catalogue size. Placing shows the control and writes its section's keys
 * to the working file, takes the undo copy "\bak.dat" and returns the palette to unarmed. Groups
 * and pairs place only members not yet in the design, each at a fixed offset from the click. The
 * last test checks a screenshot of the result.
 */
#include "canvas_fixture.h"

#include "forms/tform8.h"
#include "model/element_catalogue.h"
#include "model/title_section.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <string_view>

namespace {

using Placement = CanvasTest;

QWidget* surface()
{
    // The design surface; arm brings it to the front so presses land on it.
    return Form3->Images[2];
}

struct PlacedAt {
    const char* armed;  // the text of TForm7.Label1
    const char* section;
    // Expected geometry when the surface is pressed at (100, 120).
    QRect bounds;  // at a click on (100, 120)
};

// The kinds that a press places, each at the press point with its catalogue size.
TEST_F(Placement, PressKindsArePlacedAtThePressWithTheirFiveKeysWritten)
{
    // Each kind is placed by the press alone, with its five keys already written. Its release then
    // empties Label1.
    const PlacedAt cases[] = {
        {"spicture3", "spicture3", {100, 120, 58, 58}},
        {"picture20", "picture20", {100, 120, 58, 58}},
        {"memo", "memo", {100, 120, 161, 25}},
    };
    startDesign();
    for (const PlacedAt& c : cases) {
        SCOPED_TRACE(c.armed);
        arm(c.armed);
        press(surface(), {100, 120});
        QWidget* control = Form3->elementComponent(c.section);
        EXPECT_TRUE(!control->isHidden());
        EXPECT_EQ(control->geometry(), c.bounds);
        // Placed at the press already, before the release.
        EXPECT_EQ(key(c.section, "visible"), "true");
        EXPECT_EQ(key(c.section, "left"), "100");
        EXPECT_EQ(key(c.section, "top"), "120");
        EXPECT_EQ(key(c.section, "width"), QString::number(c.bounds.width()));
        EXPECT_EQ(key(c.section, "height"), QString::number(c.bounds.height()));
        release(surface());
        EXPECT_EQ(Form7->Label1->caption(), "");
    }
    // The text box gets its default text when placed.
    EXPECT_EQ(Form3->Memo1->text(), "文本框");
}

TEST_F(Placement, KeysAreWrittenVisibleFirstThenHeightWidthTopLeft)
{
    startDesign();
    arm("picture1");
    click(surface(), {7, 9});
    // The raw text of the working file, so the order of the keys can be checked; the click at (7,
    // 9) gives top=9 and left=7.
    const QString file = working();
    const int section = file.indexOf("[picture1]");
    ASSERT_GE(section, 0);
    EXPECT_TRUE(
        file.mid(section).startsWith("[picture1]\r\nvisible=true\r\nheight=58\r\nwidth=58\r\ntop=9\r\nleft=7\r\n"))
        << file.toStdString();
}

TEST_F(Placement, MainAndSubTitlesTakeTheSizeOfTheirCaptionInTheTitleColour)
{
    startDesign();
    // slabel3 is a main title, label5 a sub title; both take the catalogue caption, size to fit it
    // and are opaque sky blue.
    for (const char* kind : {"slabel3", "label5"}) {
        SCOPED_TRACE(kind);
        arm(kind);
        click(surface(), {30, 40});
        auto* label = static_cast<Label*>(Form3->elementComponent(kind));
        EXPECT_EQ(label->caption(), catalogueEntryForSection(kind)->placementCaption);
        EXPECT_TRUE(label->autoSize());
        EXPECT_FALSE(label->transparent());
        EXPECT_EQ(label->color(), kTitleSkyBlue);
        // The written size is the caption's in the label's font, not the 54 x 16 it starts at.
        EXPECT_EQ(label->size(), label->textExtent());
        EXPECT_NE(label->size(), QSize(54, 16));
        EXPECT_EQ(key(kind, "width"), QString::number(label->width()));
        EXPECT_EQ(key(kind, "height"), QString::number(label->height()));
    }
}

TEST_F(Placement, PaletteButtonCaptionsArmButtonsAndGoBackAtThePress)
{
    startDesign();
    // Armed by Label1 "button7" with the sub-button caption "Button7". The press resets that
    // caption to "副按钮" and gives its text to SpeedButtons[17], which stands at the press point
    // (50, 60) although the release comes 200, 100 further.
    Form3->Images[2]->bringToFront();
    Form7->Label1->setCaption("button7");
    Form7->SpeedButton2->setCaption("Button7");
    press(surface(), {50, 60});
    EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    // A main button is placed where the button went down, wherever it comes up.
    moveBy(surface(), {200, 100});
    release(surface());
    SpeedButton* sub = Form3->SpeedButtons[17];
    EXPECT_TRUE(sub->visible());
    EXPECT_EQ(sub->geometry(), QRect(50, 60, 80, 40));
    EXPECT_EQ(sub->caption(), "Button7");
    EXPECT_EQ(key("button7", "visible"), "true");
    EXPECT_EQ(key("button7", "left"), "50");

    // Armed by both the label and a caption, one click places both kinds.
    arm("picture2");
    Form7->SpeedButton1->setCaption("Sbutton10");
    click(surface(), {300, 10});
    EXPECT_TRUE(Form3->Images[19]->visible());
    EXPECT_EQ(Form3->SpeedButtons[10]->geometry(), QRect(300, 10, 80, 40));
    EXPECT_EQ(Form3->SpeedButtons[10]->caption(), "Sbutton10");
    EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
}

// A newcomer's road: the first start makes an empty working file; "主按钮" and one click on the
// canvas show main button 1 at the click point and write it, with the design before the click as
// the undo copy. The next "主按钮" takes main button 2.
TEST_F(Placement, AFreshStartPlacesTheFirstMainButtonFromThePalette)
{
    // The fresh start writes its own "\sys.dat". The palette click arms "Sbutton1", and the file
    // as it stands then must become the undo copy.
    startFreshDesign();
    ASSERT_TRUE(folder.exists("\\sys.dat"));
    Form7->SpeedButton1->click();
    ASSERT_EQ(Form7->SpeedButton1->caption(), "Sbutton1");
    const QByteArray added = folder.readBytes("\\sys.dat");

    click(surface(), {100, 120});
    SpeedButton* button = Form3->SpeedButtons[1];
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->geometry(), QRect(100, 120, 80, 40));
    EXPECT_EQ(button->caption(), "Sbutton1");
    EXPECT_EQ(key("sbutton1", "visible"), "true");
    EXPECT_EQ(key("sbutton1", "left"), "100");
    EXPECT_EQ(key("sbutton1", "top"), "120");
    EXPECT_EQ(folder.readBytes("\\bak.dat"), added);
    // After the first placement Form6's N17 is enabled and no message or error was shown.
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());

    Form7->SpeedButton1->click();
    // With main button 1 taken, the next palette click arms number 2.
    EXPECT_EQ(Form7->SpeedButton1->caption(), "Sbutton2");
}

// Arming from a designer tool disarms what the palette armed, and the reverse: one click on the
// canvas places the element armed last, and only that one.
TEST_F(Placement, OneClickPlacesOnlyTheElementArmedLast)
{
    // Each road arms two kinds in turn; only the second may be placed.
    struct Road {
        const char* name;
        void (*armFirst)();
        void (*armLast)();
        const char* placed;
        const char* notPlaced;
    };
    const Road roads[] = {
        {"palette, then tool", [] { Form7->SpeedButton1Click(); }, [] { Form6->SpeedButton3Click(); }, "closeforbutton",
         "sbutton1"},
        {"tool, then palette", [] { Form6->SpeedButton3Click(); }, [] { Form7->SpeedButton2Click(); }, "button1",
         "closeforbutton"},
        {"palette, then tool form", [] { Form7->SpeedButton2Click(); },
         [] {
             // With the tool kind "close", Form6's N14Click arms closeforlabel.
             shared().CurrentToolKind = "close";
             Form6->N14Click();
         },
         "closeforlabel", "button1"},
    };
    startDesign();
    Form7->FormActivate();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Each road rewrites the empty design file and runs Form6's Button2Click first, so a
        // section of an earlier road does not count.
        folder.writeText("\\sys.dat", designFile());
        Form6->Button2Click();
        road.armFirst();
        road.armLast();
        click(surface(), {50, 60});
        EXPECT_FALSE(Form3->elementComponent(road.placed)->isHidden());
        EXPECT_TRUE(Form3->elementComponent(road.notPlaced)->isHidden());
        EXPECT_EQ(key(road.placed, "visible"), "true");
        EXPECT_EQ(key(road.notPlaced, "visible"), "<none>");
        EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
        EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    }
}

TEST_F(Placement, PageGroupsPlaceOnlyTheMembersNotYetInTheDesign)
{
    startDesign(
        designFile("[pagebutton1]\r\nvisible=true\r\nleft=5\r\ntop=5\r\n[pagebutton3]\r\nvisible=true\r\n"
                   "[pagepic2]\r\nvisible=false\r\n"));
    // pagebutton1 and pagebutton3 are in the file as visible, so the click at (200, 150) places
    // only pagebutton2, 25 above, at (200, 125), and pagebutton4, 65 to the right, at (265, 150).
    arm("pagebutton");
    click(surface(), {200, 150});
    EXPECT_FALSE(Form3->SpeedButtons[33]->visible());                         // pagebutton1 stays where the file has it
    EXPECT_FALSE(Form3->SpeedButtons[32]->visible());                         // pagebutton3
    EXPECT_EQ(Form3->SpeedButtons[31]->geometry(), QRect(200, 125, 65, 25));  // pagebutton2
    EXPECT_EQ(Form3->SpeedButtons[34]->geometry(), QRect(265, 150, 65, 25));  // pagebutton4
    EXPECT_EQ(Form3->SpeedButtons[31]->caption(), "上一页");
    EXPECT_EQ(key("pagebutton1", "left"), "5");

    // A member without any "visible" key counts as hidden.
    arm("pagepic");
    click(surface(), {100, 100});
    // pagepic2 is visible=false and the others have no key, so all four are placed: 43 at the
    // click (100, 100), 41 28 above (100, 72), 42 68 to its right (168, 72), 44 at (168, 100).
    const std::pair<int, QRect> pictures[] = {
        {43, {100, 100, 65, 26}}, {41, {100, 72, 65, 26}}, {42, {168, 72, 65, 26}}, {44, {168, 100, 65, 26}}};
    for (const auto& [image, bounds] : pictures) {
        EXPECT_TRUE(Form3->Images[image]->visible()) << image;
        EXPECT_EQ(Form3->Images[image]->geometry(), bounds) << image;
    }

    arm("pagelabel");
    // The label pair goes 19 above the click, at (10, 21), and 75 apart: (10, 21) and (85, 21).
    click(surface(), {10, 40});
    EXPECT_EQ(Form3->Labels[33]->geometry(), QRect(10, 21, 73, 17));
    EXPECT_EQ(Form3->Labels[34]->geometry(), QRect(85, 21, 73, 17));
    EXPECT_EQ(Form3->Labels[34]->caption(), "下一页");
}

TEST_F(Placement, TheTextBoxIsPlacedOnceAndShowsTheLinkEditorsTextButtons)
{
    startDesign();
    arm("memo");
    click(surface(), {20, 30});
    EXPECT_TRUE(Form3->Memo1->visible());
    // Placing the text box also shows Form8's buttons 55 to 74.
    for (int i = 55; i <= 74; ++i)
        EXPECT_TRUE(Form8->Buttons[i]->visible()) << i;

    arm("memo");
    click(surface(), {300, 300});
    // A second placement of the text box moves it neither on screen nor in the file.
    EXPECT_EQ(Form3->Memo1->pos(), QPoint(20, 30));
    EXPECT_EQ(key("memo", "left"), "20");
}

// The kinds that a release places, at the release point.
TEST_F(Placement, ReleaseKindsArePlacedWhereTheButtonComesUp)
{
    // Each kind is pressed at (10, 10), where nothing shows, and placed where the release comes,
    // at (150, 170).
    const PlacedAt cases[] = {
        {"pic2", "pic2", {150, 170, 48, 48}},
        {"shape1", "shape1", {150, 170, 65, 65}},
        {"closeforpic", "closeforpic", {150, 170, 23, 23}},
        {"minimizeforbutton", "minimizeforbutton", {150, 170, 65, 25}},
        {"minimizeforlabel", "minimizeforlabel", {150, 170, 57, 16}},
        {"pageforlabel", "pageforlabel", {150, 170, 73, 17}},
        {"shell", "shell", {150, 170, 80, 40}},
        {"aboutforpic", "aboutforpic", {150, 170, 84, 41}},
        {"picforcaption", "picforcaption", {150, 170, 573, 30}},
        {"picshell", "picshell", {150, 170, 280, 280}},
    };
    startDesign();
    for (const PlacedAt& c : cases) {
        SCOPED_TRACE(c.armed);
        arm(c.armed);
        press(surface(), {10, 10});
        QWidget* control = Form3->elementComponent(c.section);
        EXPECT_FALSE(!control->isHidden());
        moveTo(surface(), {150, 170});
        release(surface());
        EXPECT_TRUE(!control->isHidden());
        EXPECT_EQ(control->geometry(), c.bounds);
        EXPECT_EQ(key(c.section, "left"), "150");
        EXPECT_EQ(key(c.section, "width"), QString::number(c.bounds.width()));
    }
}

TEST_F(Placement, FunctionTitlesAndButtonsGetTheirCaptionsTitlesTheColourButNotTheirCaptionsSize)
{
    startDesign();
    arm("formbutton");
    click(surface(), {0, 0});
    // The function button gets its fixed caption when placed.
    EXPECT_EQ(Form3->SpeedButtons[46]->caption(), "调节窗体");

    arm("pageforlabel");
    click(surface(), {0, 0});
    Label* title = Form3->Labels[45];
    EXPECT_EQ(title->caption(), "页     数");
    EXPECT_EQ(title->color(), kTitleSkyBlue);
    EXPECT_FALSE(title->transparent());
    // The page title takes the title colour but keeps its 73 x 17 size with auto size off, unlike
    // main and sub titles.
    EXPECT_FALSE(title->autoSize());
    EXPECT_EQ(title->size(), QSize(73, 17));
}

TEST_F(Placement, PairsPlaceOnlyTheMemberNotYetShown)
{
    startDesign();
    // With the previous-item button shown, "next" places only SpeedButtons[44], 83 right of the
    // click, at (183, 50). It writes no next1 section.
    Form3->SpeedButtons[43]->show();  // the previous-item button is in the design
    arm("next");
    click(surface(), {100, 50});
    EXPECT_EQ(Form3->SpeedButtons[44]->geometry(), QRect(183, 50, 80, 40));
    EXPECT_EQ(key("next1", "visible"), "<none>");

    arm("htmmailforpic");
    click(surface(), {100, 100});
    // Neither member is shown, so both are placed: mailforpic at the click, htmforpic 43 above at
    // (100, 57).
    EXPECT_EQ(Form3->Images[47]->geometry(), QRect(100, 100, 84, 41));  // mailforpic
    EXPECT_EQ(Form3->Images[46]->geometry(), QRect(100, 57, 84, 41));   // htmforpic

    arm("nextforlabel");
    click(surface(), {200, 200});
    // Labels[43] goes 75 left of the click, at (125, 200).
    EXPECT_EQ(Form3->Labels[43]->geometry(), QRect(125, 200, 73, 17));
    EXPECT_EQ(Form3->Labels[44]->caption(), "下一个");
}

TEST_F(Placement, TheChangingPictureStartsItsSlideShowAtOnce)
{
    startDesign();
    // Timer2 is off until the changing picture, Images[58], is placed; placing it enables the
    // timer at once.
    EXPECT_FALSE(Form3->Timer2->enabled());
    arm("changeforpic");
    click(surface(), {5, 5});
    EXPECT_TRUE(Form3->Images[58]->visible());
    EXPECT_TRUE(Form3->Timer2->enabled());
}

TEST_F(Placement, TheEndOfAPlacementSendsTheSurfaceBorderAndBackgroundBehindEveryElement)
{
    startDesign();
    arm("pic1");
    click(surface(), {10, 10});
    // Qt keeps a widget's children in stacking order, bottom first, so a lower index means further
    // back. The frame image 1, then shape 1, then the surface lie behind each element.
    const QObjectList children = Form3->children();
    const auto stackIndex = [&](QWidget* w) { return children.indexOf(w); };
    EXPECT_LT(stackIndex(Form3->Images[1]), stackIndex(Form3->Shapes[1]));
    EXPECT_LT(stackIndex(Form3->Shapes[1]), stackIndex(Form3->Images[2]));
    for (QWidget* element : {static_cast<QWidget*>(Form3->Images[3]), static_cast<QWidget*>(Form3->SpeedButtons[1])})
        EXPECT_LT(stackIndex(Form3->Images[2]), stackIndex(element));
    EXPECT_EQ(Form7->Label1->caption(), "");
}

TEST_F(Placement, ARightClickDisarmsTakesTheUndoCopyAndPlacesNothing)
{
    startDesign();
    arm("spicture1");
    Form7->SpeedButton1->setCaption("Sbutton1");
    ASSERT_FALSE(folder.exists("\\bak.dat"));
    // A right press turns Label1 into "clear". Its release takes the undo copy, places neither
    // spicture1 (Images[8]) nor sbutton1 and resets both palette captions.
    press(surface(), {10, 10}, Qt::RightButton);
    EXPECT_EQ(Form7->Label1->caption(), "clear");
    release(surface(), Qt::RightButton);
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    EXPECT_FALSE(Form3->Images[8]->visible());
    EXPECT_FALSE(Form3->SpeedButtons[1]->visible());
    EXPECT_EQ(Form7->Label1->caption(), "");
    EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
    EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    EXPECT_EQ(key("spicture1", "visible"), "<none>");

    // "clear" arms nothing, but the press still takes the undo copy.
    folder.writeText("\\bak.dat", "old");
    // With Label1 "clear", a left click places nothing yet overwrites the old undo copy.
    Form7->Label1->setCaption("clear");
    click(surface(), {10, 10});
    EXPECT_NE(folder.readText("\\bak.dat"), "old");
}

// A preview places nothing, but an armed press still takes the undo copy; a finished album,
// which writes nothing into its folder, takes none.
TEST_F(Placement, APlayedAlbumPlacesNothingAndOnlyAPreviewTakesTheUndoCopy)
{
    // tryrun=true marks a preview and should take the undo copy; the plain play file takes none.
    const struct {
        const char* more;
        bool undoCopy;
    } cases[] = {{"tryrun=true\r\n", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.more);
        // Each case starts without an undo copy, so the check below sees only this case's click.
        QFile::remove(folder.filePath("bak.dat"));
        startPlay(playFile(QLatin1String(c.more)));
        Form7->Label1->setCaption("spicture2");
        click(surface(), {10, 10});
        EXPECT_FALSE(Form3->Images[9]->visible());
        // In neither case is spicture2 (Images[9]) shown, and Label1 stays armed because nothing
        // consumed it.
        EXPECT_EQ(folder.exists("\\bak.dat"), c.undoCopy);
        EXPECT_EQ(Form7->Label1->caption(), "spicture2");
    }
}

TEST_F(Placement, ElementsMayStickOutOfTheWindow)
{
    startDesign();
    arm("spicture4");
    // A click 10 left of the right edge stores that left, and the image keeps its full 58 width
    // beyond the window.
    click(surface(), {Form3->width() - 10, Form3->height() - 5});
    EXPECT_EQ(key("spicture4", "left"), QString::number(Form3->width() - 10));
    EXPECT_EQ(Form3->Images[11]->width(), 58);
}

TEST_F(Placement, TheSpriteWindowStandsAtTheClickPointWithItsPicture)
{
    startDesign(designFile("[move]\r\npic0=\\rim\\walker.bmp\r\n"));
    // A 40 x 30 red bitmap at the path [move] pic0 names, under the folder's "rim".
    QImage walker(40, 30, QImage::Format_RGB32);
    walker.fill(Qt::red);
    QDir().mkpath(folder.path() + "/rim");
    ASSERT_TRUE(walker.save(folder.path() + "/rim/walker.bmp"));

    Form3->moveTo(200, 100);
    arm("rimform");
    press(surface(), {30, 25});
    EXPECT_TRUE(Form29->visible());
    // Form3 at (200, 100) and the press at (30, 25) put the sprite window at (230, 125) at its
    // picture's size. The offsets 30 and 25 are kept in shared and written as move0.left and
    // move0.top.
    EXPECT_EQ(QPoint(Form29->left(), Form29->top()), QPoint(230, 125));
    EXPECT_EQ(Form29->size(), QSize(40, 30));
    EXPECT_EQ(shared().RimOffsetLeft, 30);
    EXPECT_EQ(shared().RimOffsetTop, 25);
    EXPECT_EQ(key("rimform", "visible"), "true");
    EXPECT_EQ(key("move", "move0.top"), "25");
    EXPECT_EQ(key("move", "move0.left"), "30");
    release(surface());
}

TEST_F(Placement, ADamagedSpritePictureIsReportedAndTheWindowStillShown)
{
    startDesign(designFile("[move]\r\npic0=\\rim\\broken.bmp\r\n"));
    folder.writeBytes("\\rim\\broken.bmp", "no picture");
    arm("rimform");
    click(surface(), {0, 0});
    // A file that is no picture gives exactly one error, and the sprite window is still shown and
    // written as visible.
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form29->visible());
    EXPECT_EQ(key("rimform", "visible"), "true");
}

// What a person sees after the placements: each element at its place on the canvas, the main
// images with their pictures, the captions of the title, the buttons and the page buttons, the
// text box with its text and the frame with its border.
TEST_F(Placement, ThePlacedElementsOnTheCanvas)
{
    // The program resources give the placed images their pictures in the screenshot.
    folder.copyProgramResources();
    startDesign();
    Form3->resize(640, 480);
    for (const auto& [kind, point] : std::initializer_list<std::pair<const char*, QPoint>>{{"spicture1", {20, 20}},
                                                                                           {"spicture2", {90, 20}},
                                                                                           {"slabel1", {20, 90}},
                                                                                           {"pagebutton", {400, 420}},
                                                                                           {"shape1", {300, 60}},
                                                                                           {"memo", {20, 130}},
                                                                                           {"htmmail", {500, 120}}}) {
        arm(kind);
        click(surface(), point);
    }
    Form3->Images[8]->loadPicture(folder.path() + "/DATA/pic/s1.jpg");
    Form3->Images[9]->loadPicture(folder.path() + "/DATA/pic/s2.jpg");
    Form7->SpeedButton1->setCaption("Sbutton1");
    // SpeedButton1's caption arms sbutton1, and this click places it at (160, 20).
    click(surface(), {160, 20});
    const QImage shot = takeScreenshot(Form3, "canvas_placed");

    // The canvas colour is sampled at (300, 300); the square from (200, 200), 150 on each side,
    // must be that colour throughout, as nothing was placed there.
    const QRgb canvas = shot.pixel(300, 300);
    EXPECT_EQ(pixelsLike(shot, {200, 200, 150, 150}, canvas), 150 * 150) << "the empty canvas";
    for (const char* section : {"spicture1", "spicture2"}) {
        SCOPED_TRACE(section);
        QWidget* image = Form3->elementComponent(section);
        const QRect place = placeIn(Form3, image);
        EXPECT_EQ(place.topLeft(), QPoint(section == std::string_view("spicture1") ? 20 : 90, 20));
        const QImage own = image->grab().toImage();
        // Three points of each main image must match the image's own rendering.
        for (const QPoint at : {QPoint(29, 29), QPoint(5, 50), QPoint(50, 5)})
            EXPECT_TRUE(alike(shot.pixel(place.topLeft() + at), own.pixel(at)))
                << "the picture, at " << at.x() << "," << at.y();
    }
    for (const char* section :
         {"slabel1", "sbutton1", "memo", "htm", "mail", "pagebutton1", "pagebutton2", "pagebutton3", "pagebutton4"}) {
        // Each rectangle is inset by 3 pixels to leave the border out. More than 10 ink pixels
        // count as a caption, and at least one pixel must differ from the canvas.
        const QRect place = placeIn(Form3, Form3->elementComponent(section)).adjusted(3, 3, -3, -3);
        EXPECT_GT(inkIn(shot, place), 10) << section << ": its caption";
        EXPECT_LT(pixelsLike(shot, place, canvas), place.width() * place.height()) << section;
    }
    EXPECT_TRUE(captionsNotShown(shot, Form3).isEmpty()) << captionsNotShown(shot, Form3).join(", ").toStdString();
    const QRect frame = placeIn(Form3, Form3->elementComponent("shape1"));
    EXPECT_EQ(frame.topLeft(), QPoint(300, 60));
    // The midpoints of the frame's four edges must be black and its centre white.
    for (const QPoint edge : {QPoint(frame.left(), frame.center().y()), QPoint(frame.center().x(), frame.top()),
                              QPoint(frame.right(), frame.center().y()), QPoint(frame.center().x(), frame.bottom())})
        EXPECT_TRUE(alike(shot.pixel(edge), qRgb(0, 0, 0))) << "the frame's border at " << edge.x() << "," << edge.y();
    EXPECT_TRUE(alike(shot.pixel(frame.center()), qRgb(255, 255, 255))) << "inside the frame";
}

}  // namespace
