#include "play_services_fixture.h"

#include "designer/tform11.h"
#include "forms/tform29.h"

#include <optional>

namespace {

// An album whose own "\sys.dat" gives the main window colour 1 and lists the skins given; each
// skin file "\skins\<n>.dat" that exists gives the colour 10 + n.
class InterfaceSwitch : public PlayServicesTest {
protected:
    // A played interface; sysKeys go into its [sys], form3Keys into its [form3].
    static QString playInterface(int colour, const QString& more = {}, const QString& sysKeys = {},
                                 const QString& form3Keys = {})
    {
        return QStringLiteral("[sys]\r\nkeep=true\r\n") + sysKeys
               + QStringLiteral("[wav]\r\ncaption=开\r\n[form25]\r\ncheckbox6=1\r\n")
               + QStringLiteral("[form3]\r\ncolor=%1\r\n").arg(colour) + form3Keys + more;
    }

    void startWithSkins(const QStringList& entries, const QList<int>& existing, const QString& more = {})
    {
        QString shell = QStringLiteral("[shell]\r\nsound=\\sound\\switch.wav\r\n");
        for (int k = 0; k < entries.size(); ++k)
            shell += QStringLiteral("skins%1=%2\r\n").arg(k + 1).arg(entries[k]);
        for (int n : existing)
            folder.writeText(QStringLiteral("\\skins\\%1.dat").arg(n), playInterface(10 + n, shell));
        writeSound(QStringLiteral("switch.wav"));
        startAlbum(playInterface(1, shell + more));
    }

    static void click() { Form3->SpeedButtons[37]->click(); }
};

TEST_F(InterfaceSwitch, ClicksRunThroughTheListedSkinsAndBackToTheAlbumsOwnInterface)
{
    startWithSkins({"\\skins\\1.dat", "\\skins\\2.dat"}, {1, 2});
    const struct {
        const char* file;
        int colour;
        int skins;
    } expected[] = {
        {"\\skins\\1.dat", 11, 1}, {"\\skins\\2.dat", 12, 2}, {"\\sys.dat", 1, 0}, {"\\skins\\1.dat", 11, 1}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        services->clear();
        click();
        EXPECT_EQ(Form1->Edit2->text(), QLatin1String(e.file));
        EXPECT_EQ(shared().OpeningInterfacePath, folder.path() + QLatin1String(e.file));
        EXPECT_EQ(Form3->color(), e.colour) << "the new interface is applied";
        EXPECT_EQ(skinsValue(), e.skins);
        EXPECT_EQ(played(), QStringList({"switch.wav"})) << "the click sound plays before anything changes";
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join(" | ").toStdString();
    }
}

struct FallbackCase {
    const char* name;
    QStringList entries;
    QList<int> existing;
    std::optional<int> skinsBefore;
    const char* loaded;
    int skinsAfter;
};

class InterfaceSwitchChoice : public InterfaceSwitch, public testing::WithParamInterface<FallbackCase> {};

TEST_P(InterfaceSwitchChoice, LoadsTheInterfaceTheStoredIndexSelects)
{
    const FallbackCase& c = GetParam();
    if (c.skinsBefore)
        SettingsKey().writeInteger(settingsvalue::Skins, *c.skinsBefore);
    startWithSkins(c.entries, c.existing);
    click();
    EXPECT_EQ(Form1->Edit2->text(), QLatin1String(c.loaded));
    EXPECT_EQ(skinsValue(), c.skinsAfter);
}

const QStringList kSixSkins = {"\\skins\\1.dat", "\\skins\\2.dat", "\\skins\\3.dat",
                               "\\skins\\4.dat", "\\skins\\5.dat", "\\skins\\6.dat"};

INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceSwitchChoice,
    testing::Values(
        FallbackCase{"NoSkins", {}, {}, std::nullopt, "\\sys.dat", 0},
        FallbackCase{"EntryNamingTheAlbumsOwnFile", {"\\sys.dat"}, {}, std::nullopt, "\\sys.dat", 0},
        FallbackCase{"EntryNamingNoFile", {"\\skins\\1.dat"}, {}, std::nullopt, "\\sys.dat", 0},
        FallbackCase{"SixStoredAtTheFirstClick", {"\\skins\\1.dat"}, {1}, 6, "\\sys.dat", 0},
        FallbackCase{"FiveStoredGoesToTheSixthSkin", kSixSkins, {1, 2, 3, 4, 5, 6}, 5, "\\skins\\6.dat", 6},
        FallbackCase{"GapEndsTheCycle", {"\\skins\\1.dat", "", "\\skins\\3.dat"}, {1, 3}, 1, "\\sys.dat", 0},
        // An index outside 0 .. 6 keeps the one of the start ("0").
        FallbackCase{"SevenStored", {"\\skins\\1.dat", "\\skins\\2.dat"}, {1, 2}, 7, "\\skins\\1.dat", 1},
        FallbackCase{"MinusOneStored", {"\\skins\\1.dat", "\\skins\\2.dat"}, {1, 2}, -1, "\\skins\\1.dat", 1}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(InterfaceSwitch, InDesignModeOnlyTheClickSoundPlays)
{
    folder.writeText("\\skins\\1.dat", playInterface(11));
    writeSound("switch.wav");
    startAlbum(QString::fromUtf8(kDesign)
               + "[shell]\r\nskins1=\\skins\\1.dat\r\n[shellforlabel]\r\nsound=\\sound\\switch.wav\r\n");
    Form3->Labels[37]->click();
    EXPECT_EQ(played(), QStringList({"switch.wav"}));
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
    EXPECT_FALSE(skinsValue());
}

// The picture and title forms play their own section's sound and switch the same way.
TEST_F(InterfaceSwitch, EveryFormSwitchesWithItsOwnClickSound)
{
    writeSound("pic.wav");
    writeSound("label.wav");
    startWithSkins({"\\skins\\1.dat"}, {1},
                   "[shellforpic]\r\nsound=\\sound\\pic.wav\r\n[shellforlabel]\r\nsound=\\sound\\label.wav\r\n");
    Form3->Images[45]->click();
    EXPECT_EQ(played(), QStringList({"pic.wav"}));
    EXPECT_EQ(skinsValue(), 1);
    services->clear();
    // The skin has no sound for its title form.
    Form3->Labels[37]->click();
    EXPECT_TRUE(played().isEmpty());
    EXPECT_EQ(skinsValue(), 0);
}

TEST_F(InterfaceSwitch, TheNewInterfaceBringsItsWindowSpriteAndStartElementWhileTheUsersChoicesStay)
{
    writePicture("\\pic\\sprite.bmp", QSize(30, 20));
    folder.writeText(
        "\\skins\\1.dat",
        playInterface(11,
                      "[rimform]\r\nvisible=true\r\n[move]\r\nmove0.top=7\r\nmove0.left=9\r\npic0=\\pic\\sprite.bmp\r\n"
                      "[music]\r\ncaption=音乐开\r\ncaption2=音乐关\r\n"
                      "[lines]\r\ncaption=连接开\r\ncaption2=连接关\r\n",
                      {}, "align=alnone\r\n"));
    startAlbum(playInterface(1, "[shell]\r\nskins1=\\skins\\1.dat\r\n"));
    // The user turned the music switch off and the link switch on.
    shared().SwitchCaptionState = {2, 0, 1, 0};
    shared().WindowAdjustState = 1;
    Form29->show();

    click();

    EXPECT_EQ(Form3->geometry(), QRect(25, 25, 750, 555)) << "\"alnone\" without bounds";
    EXPECT_EQ(Form3->color(), 11);
    EXPECT_EQ(Form29->geometry(), QRect(25 + 9, 25 + 7, 30, 20));
    EXPECT_TRUE(Form29->visible());
    EXPECT_EQ(Form29->Edit1->text(), "") << "its walk starts again";
    EXPECT_EQ(Form15->SpeedButton37->caption(), "音乐关");
    EXPECT_EQ(Form15->SpeedButton39->caption(), "连接开");
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_EQ(Form3->Button11->caption(), "") << "the start element's press opens the sound gate again";

    // Back to an interface without a sprite window.
    click();
    EXPECT_FALSE(Form29->visible());
}

TEST_F(InterfaceSwitch, ACdAlbumNamesItsInterfacesWholeAndFallsBackToItsOwnFileByItsWholePath)
{
    const QString skin = folder.filePath("skins/1.dat");
    folder.writeText("\\skins\\1.dat", playInterface(11, {}, "cdrom=1\r\n"));
    startAlbum(playInterface(1, QStringLiteral("[shell]\r\nskins1=%1\r\n").arg(skin), "cdrom=1\r\n"));
    ASSERT_EQ(shared().CdAlbumFlag, 1);
    Form1->Edit1->clear();

    click();
    EXPECT_EQ(shared().OpeningInterfacePath, skin);
    EXPECT_EQ(Form3->color(), 11);
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    click();
    EXPECT_EQ(shared().OpeningInterfacePath, folder.path() + "\\sys.dat");
    EXPECT_EQ(Form3->color(), 1);
    EXPECT_EQ(skinsValue(), 0);
}

// A CD album's skin that is no CD interface stores its paths relative to the program folder,
// which becomes the base folder; back on the album's own file the album plays as a CD album again.
TEST_F(InterfaceSwitch, TheBaseFolderFollowsEachInterfacesCdFlagAndTheAlbumsOwnFilePlaysAgain)
{
    writePicture("\\pic\\back.bmp", QSize(40, 30));
    const QString skin = folder.filePath("skins/1.dat");
    folder.writeText("\\skins\\1.dat", playInterface(11, {}, {}, "picture=true\r\npicline=\\pic\\back.bmp\r\n"));
    startAlbum(playInterface(1, QStringLiteral("[shell]\r\nskins1=%1\r\n").arg(skin), "cdrom=1\r\n"));
    Form1->Edit1->clear();

    click();
    EXPECT_EQ(shared().OpeningInterfacePath, skin);
    EXPECT_EQ(shared().CdAlbumFlag, 0);
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
    EXPECT_EQ(Form3->Images[1]->picture().size(), QSize(40, 30));

    click();
    EXPECT_EQ(shared().OpeningInterfacePath, folder.path() + "\\sys.dat");
    EXPECT_EQ(shared().CurrentInterfacePath, folder.path() + "\\sys.dat");
    EXPECT_EQ(Form3->color(), 1);
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(skinsValue(), 0);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join(" | ").toStdString();

    // Still played: the next click moves on to the skin.
    click();
    EXPECT_EQ(shared().OpeningInterfacePath, skin);
}

// A skin that is no played interface file would turn the album into a design: the switch passes
// it over with a message and moves on to the next interface.
class UnplayedSkin : public InterfaceSwitch, public testing::WithParamInterface<const char*> {};

TEST_P(UnplayedSkin, IsPassedOverWithAMessage)
{
    folder.writeText("\\skins\\1.dat", QString::fromUtf8(GetParam()));
    folder.writeText("\\skins\\2.dat", playInterface(12));
    folder.writeText("\\skins\\3.dat", QString::fromUtf8(GetParam()));
    startAlbum(
        playInterface(1, "[shell]\r\nskins1=\\skins\\1.dat\r\nskins2=\\skins\\2.dat\r\nskins3=\\skins\\3.dat\r\n"));

    click();
    EXPECT_EQ(Form1->Edit2->text(), "\\skins\\2.dat");
    EXPECT_EQ(Form3->color(), 12);
    EXPECT_EQ(skinsValue(), 2);
    ASSERT_EQ(services->messages().size(), 1);
    // The message names the file as the desktop does.
    EXPECT_TRUE(services->messages().first().contains("“" + folder.path() + "/skins/1.dat”"))
        << services->messages().first().toStdString();

    // The last skin passed over gives way to the album's own file.
    services->clear();
    click();
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
    EXPECT_EQ(Form3->color(), 1);
    EXPECT_EQ(skinsValue(), 0);
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("“" + folder.path() + "/skins/3.dat”"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnplayedSkin,
                         testing::Values("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=13\r\n",
                                         "[sys]\r\nkeep=True\r\n[form3]\r\ncolor=13\r\n", "不是介面文件\r\n"));

TEST_F(InterfaceSwitch, TheDesignCommandOpensTheInterfaceListFilledFromTheInterface)
{
    startAlbum(QString::fromUtf8(kDesign) + "[shell]\r\nskins1=\\a.dat\r\nskins3=\\c.dat\r\n");
    Form11->Edits[2]->setText("stale");
    shared().CurrentElement = "shellforlabel";
    Form3->PopupMenu4Change();
    Form3->N59->click();
    EXPECT_EQ(Form11->Edits[1]->text(), "\\a.dat");
    EXPECT_EQ(Form11->Edits[2]->text(), "");
    EXPECT_EQ(Form11->Edits[3]->text(), "\\c.dat");
    EXPECT_TRUE(Form11->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());
    EXPECT_FALSE(undoCopyTaken());
}

}  // namespace
