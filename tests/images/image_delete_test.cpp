/*
 * Checks what choosing a popup command on an image element does to the element's section in the
 * settings file and to its component on the window. Each test writes keys and shows elements with
 * the fixture's normal picture through place. It then runs the command through choose, which sets
 * the current element and refits the menu before clicking. SetUp first stores default pictures in
 * kDefault, so a reset element can be told by its colour. The later tests check that a refused or
 * failing command leaves the section, the component and the undo copy as they were.
 */
#include "images_fixture.h"

#include "designer/palette_delete.h"

#include "model/button_section.h"

namespace {

// Fixture that writes the default pictures before startCanvas, so they are on disk before any
// element is placed or reset.
class ImageDelete : public ImagesTest {
protected:
    void SetUp() override
    {
        ImagesTest::SetUp();
        // Eight default pictures of 8 by 8 in kDefault, stored by the paths the tests expect;
        // s3.jpg is the one the first test sees written to spicture3.
        for (const char* stored :
             {"\\DATA\\pic\\s3.jpg", "\\DATA\\pic\\pic.bmp", "\\DATA\\pic\\close1.bmp", "\\DATA\\pic\\change.jpg",
              "\\DATA\\pic\\htm.jpg", "\\DATA\\pic\\formpic.jpg", "\\DATA\\pic\\5.jpg", "\\DATA\\pic\\20.jpg"})
            writePicture(QLatin1String(stored), QSize(8, 8), kDefault);
        startCanvas();
    }
    // Returns the section's lines as key=value text in the order they stand, so the comparisons
    // below check the keys, their values and their order.
    QStringList keysOf(const QString& section) const { return ini().readSectionValues(section); }
};

// Every key written beforehand is reset: visible to false, position to 0, size to 48 by 48, both
// pictures to the family default, sounds emptied and flags to 0. The component and the two ticked
// items follow the file, and an undo copy is taken.
TEST_F(ImageDelete, AMainImageGoesBackToItsFamilysDefaultsOnDiskAndOnTheWindow)
{
    writeKeys(QStringLiteral(
        "[spicture3]\r\nvisible=true\r\ntop=60\r\nleft=100\r\nheight=70\r\nwidth=90\r\n"
        "picture=\\pic\\normal.bmp\r\npicture2=\\pic\\hover.bmp\r\nautosize=1\r\ntransparent=1\r\n"
        "Stretch=1\r\ncursor=-21\r\nsound=\\sound\\a.wav\r\nsound2=\\sound\\a.wav\r\nproportional=1\r\n"));
    place(QStringLiteral("spicture3"), {100, 60});
    Image* main3 = image(QStringLiteral("spicture3"));
    main3->setCursorId(cursors::HandPoint);
    main3->setTransparent(true);
    main3->setProportional(true);
    main3->setAutoSize(true);
    // Both items are ticked beforehand so the test can see the command untick them.
    Form3->N12->setChecked(true);
    Form3->N9->setChecked(true);

    choose(QStringLiteral("spicture3"), Form3->N23);

    EXPECT_EQ(keysOf(QStringLiteral("spicture3")),
              QStringList({"visible=false", "top=0", "left=0", "height=48", "width=48", "picture=\\DATA\\pic\\s3.jpg",
                           "picture2=\\DATA\\pic\\s3.jpg", "autosize=0", "transparent=0", "Stretch=0", "cursor=0",
                           "sound=", "sound2=", "proportional=0"}));
    EXPECT_FALSE(main3->visible());
    EXPECT_TRUE(shows(QStringLiteral("spicture3"), kDefault));
    EXPECT_EQ(main3->cursorId(), cursors::Default);
    EXPECT_FALSE(main3->transparent() || main3->proportional() || main3->autoSize());
    EXPECT_EQ(main3->size(), QSize(48, 48));
    EXPECT_FALSE(Form3->N12->checked());
    EXPECT_FALSE(Form3->N9->checked());
    EXPECT_TRUE(undoCopyTaken());
}

// For each family, a member whose next higher member is visible is refused with one beep and one
// message naming that next member and member 1. Nothing is written, and no undo copy is taken.
TEST_F(ImageDelete, NumberedFamiliesGoFromTheHighestNumberDown)
{
    const struct {
        const char* section;
        const char* next;
        const char* message;
    } cases[] = {
        {"picture19", "picture20", "请按顺序从大到小删除控件！\r\n先删除Picture20...才能删除Picture1"},
        {"spicture9", "spicture10", "请按顺序从大到小删除控件！\r\n先删除Spicture10...才能删除Spicture1"},
        {"pic4", "pic5", "请按顺序从大到小删除控件！\r\n先删除Pic5...才能删除Pic1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QLatin1String(c.section);
        writeKeys(QStringLiteral("[%1]\r\nvisible=true\r\n").arg(section));
        place(section);
        place(QLatin1String(c.next));
        // Clearing the recorded calls and the undo copy makes the checks count only what this
        // choice did.
        services->clear();
        forgetUndoCopy();

        choose(section, Form3->N23);

        EXPECT_EQ(services->callsOf(QStringLiteral("beep")).size(), 1);
        EXPECT_EQ(services->messages(), QStringList({QString::fromUtf8(c.message)}));
        EXPECT_TRUE(image(section)->visible());
        EXPECT_EQ(key(section, QStringLiteral("visible")), QStringLiteral("true"));
        EXPECT_FALSE(undoCopyTaken()) << "a refusal keeps the undo copy of the change before";
    }
    // The highest member goes at once, and only the next higher member counts.
    place(QStringLiteral("picture7"));
    // picture20 has no higher member and goes at once; picture5 goes although picture7 is visible,
    // because only the next number up is looked at.
    for (const char* section : {"picture20", "picture5"}) {
        place(QLatin1String(section));
        choose(QLatin1String(section), Form3->N23);
        EXPECT_FALSE(image(QLatin1String(section))->visible());
    }
}

// Each family resets its own set of keys, and the checks below show what each one keeps and what
// it sets.
TEST_F(ImageDelete, SectionsKeepWhatTheirFamilyDoesNotReset)
{
    writeKeys(
        QStringLiteral("[pic3]\r\nvisible=true\r\nproportional=1\r\n"
                       "[changeforpic]\r\nvisible=true\r\ntime=3\r\ntimer=500\r\npage1=\\pic\\normal.bmp\r\n"
                       "[closeforpic]\r\nvisible=true\r\n[htmforpic]\r\nvisible=true\r\nline=example.org\r\n"));
    writePicture(QStringLiteral("\\DATA\\pic\\pic.bmp"), QSize(8, 8), kDefault);
    place(QStringLiteral("pic3"));
    image(QStringLiteral("pic3"))->setProportional(true);
    place(QStringLiteral("changeforpic"));
    Form3->Timer2->setEnabled(true);
    // A nonzero slide index lets the check below see it set back to 0.
    shared().SlideIndex = 2;
    for (const char* section : {"pic3", "changeforpic", "closeforpic", "htmforpic"})
        choose(QLatin1String(section), Form3->N23);

    // A decoration image has no cursor, sounds or hover picture, and keeps its scaling.
    EXPECT_EQ(keysOf(QStringLiteral("pic3")),
              QStringList({"visible=false", "proportional=1", "top=0", "left=0", "height=48", "width=48",
                           "picture=\\DATA\\pic\\pic.bmp", "autosize=0", "transparent=0", "Stretch=0"}));
    EXPECT_TRUE(image(QStringLiteral("pic3"))->proportional());
    // The slide show stops; its list stays, and there is no hover picture.
    EXPECT_FALSE(Form3->Timer2->enabled());
    EXPECT_EQ(shared().SlideIndex, 0);
    EXPECT_EQ(key(QStringLiteral("changeforpic"), QStringLiteral("time")), QStringLiteral("3"));
    EXPECT_EQ(key(QStringLiteral("changeforpic"), QStringLiteral("page1")), QStringLiteral("\\pic\\normal.bmp"));
    EXPECT_EQ(key(QStringLiteral("changeforpic"), QStringLiteral("picture2")), QStringLiteral("<none>"));
    // These family sizes, 84 by 41 here and 23 by 23 for closeforpic, stand in place of the 48 by
    // 48 that the main images get.
    EXPECT_EQ(image(QStringLiteral("changeforpic"))->size(), QSize(84, 41));
    EXPECT_EQ(key(QStringLiteral("closeforpic"), QStringLiteral("picture2")),
              QStringLiteral("\\DATA\\pic\\close2.bmp"));
    EXPECT_EQ(image(QStringLiteral("closeforpic"))->size(), QSize(23, 23));
    EXPECT_EQ(key(QStringLiteral("htmforpic"), QStringLiteral("line")), defaultHomePage());
}

// The form20 right and down keys are set to 0 only when SpeedButtons[46] is hidden; formpic itself
// is hidden in both cases.
TEST_F(ImageDelete, TheWindowAdjustPictureSwitchesTheAdjustmentOffWhenNoOtherFormIsLeft)
{
    for (bool buttonShown : {true, false}) {
        SCOPED_TRACE(buttonShown);
        writeKeys(QStringLiteral("[form20]\r\nright=1\r\ndown=1\r\n"));
        place(QStringLiteral("formpic"));
        Form3->SpeedButtons[46]->setVisible(buttonShown);
        choose(QStringLiteral("formpic"), Form3->N23);
        EXPECT_EQ(key(QStringLiteral("form20"), QStringLiteral("right")),
                  buttonShown ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(key(QStringLiteral("form20"), QStringLiteral("down")),
                  buttonShown ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(key(QStringLiteral("formpic"), QStringLiteral("visible")), QStringLiteral("false"));
    }
}

// The default picture is loaded before anything changes: one that is missing or cannot be read
// is reported once and leaves the element, its section and the undo copy as they were.
TEST_F(ImageDelete, ADefaultPictureThatCannotBeLoadedLeavesTheElementAsItWas)
{
    // Once 20.jpg holds text, the test expects both picture12 and picture20 to fail on their
    // default picture.
    writeKeys(QStringLiteral("[picture12]\r\nvisible=true\r\ntop=30\r\n[picture20]\r\nvisible=true\r\ntop=40\r\n"));
    folder.writeText(QStringLiteral("\\DATA\\pic\\20.jpg"), QStringLiteral("no picture"));
    for (const char* section : {"picture12", "picture20"}) {
        SCOPED_TRACE(section);
        place(QLatin1String(section));
        // The whole settings file is read beforehand, so a write of even one key fails the
        // comparison after the choice.
        const QString before = folder.readText(QStringLiteral("\\sys.dat"));
        services->clear();
        forgetUndoCopy();

        choose(QLatin1String(section), Form3->N23);

        EXPECT_EQ(services->errors().size(), 1);
        EXPECT_TRUE(image(QLatin1String(section))->visible());
        EXPECT_EQ(folder.readText(QStringLiteral("\\sys.dat")), before);
        EXPECT_FALSE(undoCopyTaken());
    }
}

// Other names change nothing, and keep the undo copy of the change before.
TEST_F(ImageDelete, ThePalettesDeleteRemovesTheImageAndOtherNamesChangeNothing)
{
    writeKeys(QStringLiteral("[pic5]\r\nvisible=true\r\n"));
    place(QStringLiteral("pic5"));
    shared().CurrentElement = QStringLiteral("pic5");
    // Deletes through the palette, not the popup menu, with the current element set by hand
    // instead of by choose.
    runFamilyDeleteCommands();
    EXPECT_FALSE(image(QStringLiteral("pic5"))->visible());
    EXPECT_EQ(key(QStringLiteral("pic5"), QStringLiteral("visible")), QStringLiteral("false"));

    const QString before = folder.readText(QStringLiteral("\\sys.dat"));
    // The capitalised Pic1 changes nothing, so section names are matched with their case; the
    // empty name changes nothing either.
    for (const char* section : {"picforcaption", "sbutton1", "Pic1", ""}) {
        SCOPED_TRACE(section);
        forgetUndoCopy();
        choose(QLatin1String(section), Form3->N23);
        EXPECT_FALSE(undoCopyTaken());
    }
    EXPECT_EQ(folder.readText(QStringLiteral("\\sys.dat")), before);
    EXPECT_TRUE(services->messages().isEmpty());
}

}  // namespace
