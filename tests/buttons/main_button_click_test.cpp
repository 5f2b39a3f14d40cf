/*
 * Tests MainButtonClick(n) for a main button. It reads form10's checkbox1 and checkbox2 flags to
 * decide whether pictures and titles page with the button. It opens sbutton<n>.ini, and
 * spicture<n>.ini or slabel<n>.ini where flagged, under data. Each paged kind is reset to page 1
 * and the page edit and label are reset. It sets SelectedMain and the text page prefix and plays
 * the button's sound when the file exists. It can show the start-up picture and closes album
 * windows marked checked. Mouse release on the canvas, right clicks and the play-mode start
 * element are covered too.
 */
#include "button_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"

namespace {

using MainButtonClick = ButtonTest;

struct AssociationCase {
    int n;
    // Lines written into form10 before the click, as key=value pairs.
    const char* form10;
    // Expected TextPagePrefix: l with titles, else c with pictures, else b, then n and 0000; e.g.
    // n=3 with checkbox1 gives c30000.
    const char* prefix;
    const char* lastOpened;  // the page file opened last, under "\data\"
    const char* edits;       // Edit1, Edit7, Edit8 joined by "|"
    const char* kinds;       // PagedButtonKind, PagedPictureKind, PagedTitleKind joined by "|"
};

TEST_F(MainButtonClick, SelectsThePageSetsThatTheAssociationsTieToTheButton)
{
    // Titles win over pictures for the prefix letter and for the file opened last: both flags on
    // button 10 give l100000 and slabel10.ini.
    const AssociationCase cases[] = {
        {3, "", "b30000", "sbutton3.ini", "button||", "sbutton||"},
        {3, "checkbox1=1\r\n", "c30000", "spicture3.ini", "|pic|", "sbutton|spicture|"},
        {3, "checkbox2=1\r\n", "l30000", "slabel3.ini", "||label", "sbutton||slabel"},
        {10, "checkbox1=1\r\ncheckbox2=1\r\n", "l100000", "slabel10.ini", "||label", "sbutton|spicture|slabel"},
        // A flag is a number: the word true is no association.
        {1, "checkbox1=true\r\n", "b10000", "sbutton1.ini", "button||", "sbutton||"},
    };
    startDesign();
    for (const AssociationCase& c : cases) {
        SCOPED_TRACE(c.form10);
        SharedVariables& v = shared();
        // form10 is rewritten each round, so flags from one case do not carry into the next.
        shared().CanvasIni->eraseSection("form10");
        for (const QString& line : QString::fromUtf8(c.form10).split("\r\n", Qt::SkipEmptyParts))
            shared().CanvasIni->writeString("form10", line.section('=', 0, 0), line.section('=', 1));
        // 7 marks a page the click must leave alone; only kinds that page with the button go back
        // to 1.
        v.ButtonPage = v.PicturePage = v.TitlePage = 7;
        // Cleared so a case without pictures or titles can be seen to open no file for them.
        v.PicturePageIni.reset();
        v.TitlePageIni.reset();
        // Set away from what the click writes, so its reset to 0 and to the first-page caption can
        // be seen.
        Form3->Edit2->setText("4");
        Form3->Labels[45]->setCaption("页     数");

        Form3->MainButtonClick(c.n);

        // The data folder sits under the path held in Form1's Edit4.
        const QString data = Form1->Edit4->text() + "\\data\\";
        EXPECT_EQ(v.TextPagePrefix, c.prefix);
        EXPECT_EQ(v.OpenedIniPath, data + c.lastOpened);
        EXPECT_EQ(v.ButtonPageIni->fileName(), data + QStringLiteral("sbutton%1.ini").arg(c.n));
        EXPECT_EQ(QStringList({Form3->Edit1->text(), Form3->Edit7->text(), Form3->Edit8->text()}).join('|'), c.edits);
        EXPECT_EQ(QStringList({v.PagedButtonKind, v.PagedPictureKind, v.PagedTitleKind}).join('|'), c.kinds);
        const bool pictures = !v.PagedPictureKind.isEmpty();
        const bool titles = !v.PagedTitleKind.isEmpty();
        EXPECT_EQ(v.ButtonPage, 1);
        EXPECT_EQ(v.PicturePage, pictures ? 1 : 7);
        EXPECT_EQ(v.TitlePage, titles ? 1 : 7);
        EXPECT_EQ(v.PicturePageIni ? v.PicturePageIni->fileName() : QString(),
                  pictures ? data + QStringLiteral("spicture%1.ini").arg(c.n) : QString());
        EXPECT_EQ(v.TitlePageIni ? v.TitlePageIni->fileName() : QString(),
                  titles ? data + QStringLiteral("slabel%1.ini").arg(c.n) : QString());
        EXPECT_EQ(v.SelectedMain, QStringLiteral("sbutton%1").arg(c.n));
        EXPECT_EQ(Form3->Edit5->text(), "sbutton");
        EXPECT_EQ(Form3->Edit2->text(), "0");
        EXPECT_EQ(Form3->Labels[45]->caption(), "第1页");
    }
}

TEST_F(MainButtonClick, AReleaseOnTheCanvasIsAClickAfterThePlaceIsStored)
{
    startDesign(designFile("[sbutton2]\r\nvisible=true\r\n"));
    SpeedButton* button = place("sbutton2", QRect(30, 40, 80, 40));
    // With N4 ticked, a press, a 10-pixel move and a release store left=40 from 30 and then select
    // the button.
    Form3->N4->setChecked(true);
    press(button, {5, 5});
    moveBy(button, {10, 0});
    release(button);
    EXPECT_EQ(key("sbutton2", "left"), "40");
    EXPECT_EQ(shared().SelectedMain, "sbutton2");
    // A right click is no click.
    shared().SelectedMain.clear();
    click(button, {5, 5}, Qt::RightButton);
    EXPECT_EQ(shared().SelectedMain, "");
}

TEST_F(MainButtonClick, ShowsTheStartUpPictureOnlyForTheExactWordTrueAndNeverHidesIt)
{
    // True with a capital T does not show the picture, since only the exact word true does.
    startDesign(designFile("[wallforpic]\r\nvisible=True\r\n"));
    Image* wall = Form3->Images[49];
    Form3->MainButtonClick(1);
    EXPECT_FALSE(wall->visible());
    shared().CanvasIni->writeString("wallforpic", "visible", "true");
    Form3->MainButtonClick(1);
    EXPECT_TRUE(wall->visible());
    // false does not hide the picture once it is shown.
    shared().CanvasIni->writeString("wallforpic", "visible", "false");
    Form3->MainButtonClick(1);
    EXPECT_TRUE(wall->visible());
}

TEST_F(MainButtonClick, PlaysItsClickSoundThroughTheGateWhenTheFileExists)
{
    startDesign(designFile("[sbutton4]\r\nsound=\\sound\\click.wav\r\n[sbutton5]\r\nsound=\\sound\\gone.wav\r\n"));
    folder.writeBytes("\\sound\\click.wav", "RIFF");
    // Calls from startup are dropped, so only the click's are counted.
    services->clear();
    Form3->MainButtonClick(4);
    const auto opened = services->callsOf("media.open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().args.value(0).endsWith("click.wav"));
    EXPECT_EQ(services->callsOf("media.play").size(), 1);

    // A missing sound plays nothing, and the page set is selected all the same.
    services->clear();
    Form3->MainButtonClick(5);
    EXPECT_TRUE(services->callsOf("media.open").isEmpty());
    EXPECT_EQ(shared().SelectedMain, "sbutton5");
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(MainButtonClick, ClosesTheAlbumWindowsThatAreActiveBesideTheMainWindow)
{
    // Play mode: form14 has checked=0 and form15 checked=1.
    startPlay(playFile("[form14]\r\nchecked=0\r\n[form15]\r\nchecked=1\r\n"));
    Form14->showForm();
    Form15->showForm();
    // A real click on main button 1 closes Form15, whose section has checked=1, and leaves Form14
    // open.
    Form3->SpeedButtons[1]->click();
    EXPECT_TRUE(Form14->visible());
    EXPECT_FALSE(Form15->visible());
}

TEST_F(MainButtonClick, TheStartElementPressesAHiddenMainButtonSilently)
{
    folder.writeBytes("\\sound\\click.wav", "RIFF");
    // form25's down=7 names main button 7 as the start element: it is pressed at start while
    // hidden, and its sound is not played.
    startPlay(playFile("[form25]\r\ndown=7\r\n[sbutton7]\r\nsound=\\sound\\click.wav\r\n"));
    EXPECT_FALSE(Form3->SpeedButtons[7]->visible());
    EXPECT_EQ(shared().SelectedMain, "sbutton7");
    // No form10 flags, so the prefix letter is b: b70000.
    EXPECT_EQ(shared().TextPagePrefix, "b70000");
    EXPECT_TRUE(services->callsOf("media.play").isEmpty());
}

}  // namespace
