#include "titles_fixture.h"

namespace {

using MainTitleClick = TitleTest;

struct AssociationCase {
    int title;
    const char* associations;  // keys of [form10]
    const char* prefix;
    const char* walked[3];  // Edit1, Edit7, Edit8
    const char* buttonGate;
    const char* pictureGate;
};

// The associations are read after the title's own page set is chosen; the picture association,
// read last, wins the text pages and the walked family.
TEST_F(MainTitleClick, SelectsItsPageSetAndTheAssociatedOnes)
{
    const AssociationCase cases[] = {
        {3, "", "l30000", {"", "", "label"}, "", ""},
        {3, "checkbox5=1\r\n", "b30000", {"button", "", ""}, "sbutton", ""},
        {3, "checkbox6=1\r\n", "c30000", {"", "pic", ""}, "", "spicture"},
        {10, "checkbox5=1\r\ncheckbox6=1\r\n", "c100000", {"", "pic", ""}, "sbutton", "spicture"},
        // A flag is an integer; the word "true" is not one.
        {10, "checkbox5=true\r\ncheckbox6=0\r\n", "l100000", {"", "", "label"}, "", ""},
    };
    startDesign();
    for (const AssociationCase& c : cases) {
        SCOPED_TRACE(std::string(c.associations) + " title " + std::to_string(c.title));
        ini().eraseSection("form10");
        for (const QString& line : QString::fromUtf8(c.associations).split("\r\n", Qt::SkipEmptyParts))
            ini().writeString("form10", line.section('=', 0, 0), line.section('=', 1));
        SharedVariables& v = shared();
        v.ButtonPage = 4;
        v.PicturePage = 5;
        v.TitlePage = 6;
        Form3->Edit2->setText("7");

        Form3->Labels[c.title]->click();

        const QString n = QString::number(c.title);
        EXPECT_EQ(v.TextPagePrefix, c.prefix);
        EXPECT_EQ(Form3->Edit1->text(), c.walked[0]);
        EXPECT_EQ(Form3->Edit7->text(), c.walked[1]);
        EXPECT_EQ(Form3->Edit8->text(), c.walked[2]);
        EXPECT_EQ(Form3->Edit5->text(), "slabel");
        EXPECT_EQ(Form3->Edit2->text(), "0");
        EXPECT_EQ(v.SelectedMain, "slabel" + n);
        EXPECT_EQ(v.TitlePage, 1);
        EXPECT_EQ(v.PagedTitleKind, "slabel");
        ASSERT_TRUE(v.TitlePageIni);
        EXPECT_EQ(v.TitlePageIni->fileName(), Form1->Edit4->text() + "\\data\\slabel" + n + ".ini");
        EXPECT_EQ(v.PagedButtonKind, c.buttonGate);
        EXPECT_EQ(v.PagedPictureKind, c.pictureGate);
        // A family that is not associated keeps its page and stops following.
        EXPECT_EQ(v.ButtonPage, *c.buttonGate ? 1 : 4);
        EXPECT_EQ(v.PicturePage, *c.pictureGate ? 1 : 5);
        if (*c.buttonGate) {
            EXPECT_EQ(v.ButtonPageIni->fileName(), Form1->Edit4->text() + "\\data\\sbutton" + n + ".ini");
        }
        if (*c.pictureGate) {
            EXPECT_EQ(v.PicturePageIni->fileName(), Form1->Edit4->text() + "\\data\\spicture" + n + ".ini");
        }
        EXPECT_EQ(Form3->Labels[45]->caption(), "第1页");
    }
    // The page files are only read: none of them is created.
    EXPECT_FALSE(folder.exists("\\data\\slabel3.ini"));
}

TEST_F(MainTitleClick, PlaysItsSoundOnEveryClickAndGoesOnWithoutOne)
{
    startDesign(
        designFile("[slabel2]\r\nsound=\\snd\\t.wav\r\n"
                   "[slabel4]\r\nsound=\\snd\r\n"
                   "[slabel5]\r\nsound=\\snd\\missing.wav\r\n"));
    touch("\\snd\\t.wav");
    Form3->Labels[2]->click();
    shared().TitlePage = 3;
    Form3->Labels[2]->click();
    EXPECT_EQ(shared().TitlePage, 1);
    EXPECT_EQ(soundsPlayed(), QStringList({based("\\snd\\t.wav"), based("\\snd\\t.wav")}));

    // A folder, a missing file and no key at all: silent, and the page set is selected.
    for (int n : {4, 5, 6}) {
        Form3->Labels[n]->click();
        EXPECT_EQ(shared().SelectedMain, QStringLiteral("slabel%1").arg(n));
    }
    EXPECT_EQ(soundsPlayed().size(), 2);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(MainTitleClick, ShowsTheStartUpPictureOnlyForTheExactWordTrue)
{
    startDesign();
    Image* wall = Form3->Images[49];
    for (const char* value : {"True", "1", "false"}) {
        ini().writeString("wallforpic", "visible", value);
        Form3->Labels[1]->click();
        EXPECT_TRUE(wall->isHidden()) << value;
    }
    ini().writeString("wallforpic", "visible", "true");
    Form3->Labels[1]->click();
    EXPECT_FALSE(wall->isHidden());
    // The click never hides it again.
    ini().writeString("wallforpic", "visible", "false");
    Form3->Labels[1]->click();
    EXPECT_FALSE(wall->isHidden());
}

TEST_F(MainTitleClick, ClosesTheAlbumWindowsThatAreActiveWithTheMainWindow)
{
    startDesign(designFile("[form15]\r\nchecked=1\r\n[form14]\r\nchecked=0\r\n"));
    Form14->showForm();
    Form15->showForm();
    Form3->Labels[7]->click();
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form14->isVisible());
}

// The start element press of a played album selects the title's page set as a click does, but
// silently: the sound gate stays shut until the press is over.
TEST_F(MainTitleClick, TheStartElementPressSelectsThePageSetSilently)
{
    folder.writeBytes("\\snd\\t.wav", "RIFF");
    startPlay(playFile("[form25]\r\ndown=23\r\n[slabel3]\r\nsound=\\snd\\t.wav\r\n"));
    EXPECT_EQ(shared().SelectedMain, "slabel3");
    EXPECT_EQ(shared().TitlePage, 1);
    EXPECT_EQ(Form3->Edit8->text(), "label");
    EXPECT_TRUE(soundsPlayed().isEmpty());
    EXPECT_TRUE(Form3->Button11->caption().isEmpty());
}

}  // namespace
