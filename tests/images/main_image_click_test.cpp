#include "images_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"

namespace {

class MainImageClick : public ImagesTest {
protected:
    // Main image n is component 7 + n, so n = 10 clicks component 17.
    static void clickMain(int n) { Form3->Images[7 + n]->click(); }
    static QString fileOf(const std::unique_ptr<IniFile>& ini)
    {
        return ini ? ini->fileName() : QStringLiteral("<none>");
    }
    // The stored path is appended to Form1->Edit4's text with no separator added.
    QString programFile(const QString& stored) const { return Form1->Edit4->text() + stored; }
    // Joins the three navigation edits with bars, so "|pic|" means that only Edit7 holds text.
    static QString edits()
    {
        return QStringList{Form3->Edit1->text(), Form3->Edit7->text(), Form3->Edit8->text()}.join(QLatin1Char('|'));
    }
};

TEST_F(MainImageClick, SelectsItsPicturePagesFromPageOneAndPointsTheNavigationAtTheSubImages)
{
    startCanvas();
    SharedVariables& v = shared();
    // Values that differ from what a click sets, so every check in the loop sees a change.
    v.PicturePage = 4;
    v.ButtonPage = 3;
    v.TextPagePrefix = QStringLiteral("b20000");
    v.PagedButtonKind = QStringLiteral("sbutton");
    Form3->Edit2->setText(QStringLiteral("7"));
    Form3->Labels[45]->setCaption(QStringLiteral("第4页"));

    // The last main image's strings have two digits; clicking the selected one again starts over.
    for (int n : {10, 3, 3}) {
        SCOPED_TRACE(n);
        clickMain(n);
        EXPECT_EQ(fileOf(v.PicturePageIni), programFile(QStringLiteral("\\data\\spicture%1.ini").arg(n)));
        EXPECT_EQ(v.OpenedIniPath, programFile(QStringLiteral("\\data\\spicture%1.ini").arg(n)));
        EXPECT_EQ(v.PicturePage, 1);
        // For n = 10 the prefix is c100000, and for n = 3 it is c30000.
        EXPECT_EQ(v.TextPagePrefix, QStringLiteral("c") + QString::number(n) + QStringLiteral("0000"));
        EXPECT_EQ(v.SelectedMain, QStringLiteral("spicture%1").arg(n));
        EXPECT_EQ(v.PagedPictureKind, QStringLiteral("spicture"));
        EXPECT_EQ(v.PagedButtonKind, QString());
        EXPECT_EQ(v.PagedTitleKind, QString());
        EXPECT_EQ(edits(), QStringLiteral("|pic|"));
        EXPECT_EQ(Form3->Edit5->text(), QStringLiteral("spicture"));
        EXPECT_EQ(Form3->Edit2->text(), QStringLiteral("0"));
        EXPECT_EQ(Form3->Labels[45]->caption(), QStringLiteral("第1页"));
        // Moved off page 1 so the repeated click on 3 must bring it back.
        v.PicturePage = 2;
    }
    // Without the button association the sub buttons keep their page.
    EXPECT_EQ(v.ButtonPage, 3);
    // A page file that does not exist is not made.
    EXPECT_FALSE(folder.exists(QStringLiteral("\\data\\spicture3.ini")));
}

TEST_F(MainImageClick, AssociationsAddTheButtonAndTitlePagesAndTheLastOneDecidesTheTextPagesAndNavigation)
{
    startCanvas();
    // With both associations on, titles decide: prefix l, slabel4.ini opened and only the label
    // edit filled, while the button page file is still opened at page 1.
    const struct {
        bool buttons, titles;
        const char* prefix;
        const char* opened;
        const char* navigation;
        const char* buttonKind;
        const char* titleKind;
    } cases[] = {
        {false, false, "c40000", "\\data\\spicture4.ini", "|pic|", "", ""},
        {true, false, "b40000", "\\data\\sbutton4.ini", "button||", "sbutton", ""},
        {false, true, "l40000", "\\data\\slabel4.ini", "||label", "", "slabel"},
        {true, true, "l40000", "\\data\\slabel4.ini", "||label", "sbutton", "slabel"},
    };
    SharedVariables& v = shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.buttons).arg(c.titles).toStdString());
        ini().writeBool(QStringLiteral("form10"), QStringLiteral("checkbox3"), c.buttons);
        ini().writeBool(QStringLiteral("form10"), QStringLiteral("checkbox4"), c.titles);
        // Page 5 and reset page files show which associations the click moved back to page 1.
        v.ButtonPage = 5;
        v.TitlePage = 5;
        v.ButtonPageIni.reset();
        v.TitlePageIni.reset();

        clickMain(4);

        EXPECT_EQ(v.TextPagePrefix, QLatin1String(c.prefix));
        EXPECT_EQ(v.OpenedIniPath, programFile(QLatin1String(c.opened)));
        EXPECT_EQ(edits(), QLatin1String(c.navigation));
        EXPECT_EQ(v.PagedButtonKind, QLatin1String(c.buttonKind));
        EXPECT_EQ(v.PagedTitleKind, QLatin1String(c.titleKind));
        EXPECT_EQ(fileOf(v.ButtonPageIni),
                  c.buttons ? programFile(QStringLiteral("\\data\\sbutton4.ini")) : QStringLiteral("<none>"));
        EXPECT_EQ(fileOf(v.TitlePageIni),
                  c.titles ? programFile(QStringLiteral("\\data\\slabel4.ini")) : QStringLiteral("<none>"));
        EXPECT_EQ(v.ButtonPage, c.buttons ? 1 : 5);
        EXPECT_EQ(v.TitlePage, c.titles ? 1 : 5);
        // The sub images follow their own page set in every case.
        EXPECT_EQ(fileOf(v.PicturePageIni), programFile(QStringLiteral("\\data\\spicture4.ini")));
        EXPECT_EQ(v.PagedPictureKind, QStringLiteral("spicture"));
    }
}

TEST_F(MainImageClick, PlaysItsClickSoundShowsTheStartUpPictureAndClosesTheWindowsActiveWithIt)
{
    startCanvas();
    // Only "true" makes wallforpic visible, so "True" leaves the start-up picture hidden. form14
    // closes Form14 for 1 but not for true; form15 closes Form15 for 1 and for 0x1. A missing
    // sound file plays nothing.
    const struct {
        const char* keys;
        bool sound, wallShown, aboutOpen, systemOpen;
    } cases[] = {
        {"", false, false, true, true},
        {"[spicture2]\r\nsound=\\sound\\a.wav\r\n[wallforpic]\r\nvisible=true\r\n[form14]\r\nchecked=1\r\n", true, true,
         false, true},
        {"[spicture2]\r\nsound=\\sound\\missing.wav\r\n[wallforpic]\r\nvisible=True\r\n[form15]\r\nchecked=1\r\n",
         false, false, true, false},
        {"[form14]\r\nchecked=true\r\n[form15]\r\nchecked=0x1\r\n", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        for (const char* section : {"spicture2", "wallforpic", "form14", "form15"})
            ini().eraseSection(QLatin1String(section));
        writeKeys(QLatin1String(c.keys));
        // The start-up picture is hidden and both windows shown before each click, so any change
        // is the click's doing.
        Form3->Images[49]->hide();
        Form14->show();
        Form15->show();
        services->clear();

        clickMain(2);

        EXPECT_EQ(soundPlays(), c.sound ? 1 : 0);
        EXPECT_EQ(Form3->Images[49]->visible(), c.wallShown);
        EXPECT_EQ(Form14->visible(), c.aboutOpen);
        EXPECT_EQ(Form15->visible(), c.systemOpen);
    }
    // The click never hides the start-up picture.
    Form3->Images[49]->show();
    // With the wallforpic section erased by the last case, a picture that is already shown stays
    // shown.
    clickMain(2);
    EXPECT_TRUE(Form3->Images[49]->visible());
}

}  // namespace
