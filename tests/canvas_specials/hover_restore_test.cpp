/*
 * Checks the restore that Button2Click runs: for each element whose HoverArmed flag is 0 it puts
 * back the normal picture and the section's font and then sets the flag to 1, while armed elements
 * are left alone. The fixture writes red normal and blue hover pictures for the sections in
 * kInterface before starting the canvas; showHover fakes a hover and flag gives write access to
 * one flag. The last test drives the Timer4/Timer5 pair, which restores only while the pointer is
 * outside the window.
 */
#include "specials_fixture.h"

#include "forms/tform14.h"

#include <QCursor>

#include <functional>

namespace {

using HoverRestore = CanvasSpecialsTest;

const QColor kNormal(Qt::red);
const QColor kHover(Qt::blue);

// Main images 3 and 5 and the close picture, each with a normal and a hover picture, and two
// titles with normal fonts.
const char* kInterface =
    "[sys]\r\nkeep=false\r\n"
    "[spicture3]\r\npicture=\\pic\\n3.bmp\r\npicture2=\\pic\\h3.bmp\r\n"
    "[spicture5]\r\npicture=\\pic\\n5.bmp\r\npicture2=\\pic\\h5.bmp\r\n"
    "[closeforpic]\r\npicture=\\pic\\nc.bmp\r\npicture2=\\pic\\hc.bmp\r\n"
    "[spicture7]\r\npicture=\\pic\\n7.bmp\r\n"
    "[label4]\r\nfont.charset=134\r\nfont.color=255\r\nfont.height=-20\r\nfont.name=黑体\r\nfont.size=12\r\n"
    "font.style.fsbold=1\r\nfont.style.fsunderline=1\r\n"
    "[htmii]\r\nfont.name=楷体\r\nfont.size=14\r\nfont.style.fsitalic=1\r\n";

class HoverRestoreFixture : public HoverRestore {
protected:
    void SetUp() override
    {
        HoverRestore::SetUp();
        for (const char* name : {"n3", "n5", "nc", "n7"})
            writePicture(QStringLiteral("\\pic\\%1.bmp").arg(QLatin1String(name)), QSize(8, 8), kNormal);
        for (const char* name : {"h3", "h5", "hc"})
            writePicture(QStringLiteral("\\pic\\%1.bmp").arg(QLatin1String(name)), QSize(8, 8), kHover);
        startCanvas(QString::fromUtf8(kInterface));
    }

    Image* image(int n) const { return Form3->Images[n]; }
    // Any image gets the blue h3 picture, whatever its own section names.
    void showHover(int n) const { image(n)->loadPicture(folder.filePath(QStringLiteral("\\pic\\h3.bmp"))); }
    // operator[] returns a reference the tests assign to, and inserts a 0 entry for a section not
    // yet in the map.
    static int& flag(const char* section) { return shared().HoverArmed[QLatin1String(section)]; }
};

TEST_F(HoverRestoreFixture, FirstRestorePutsBackEveryNormalLookAndArmsAllSeventySeven)
{
    for (int n : {10, 12, 40, 14})
        showHover(n);
    Label* subTitle4 = Form3->Labels[14];
    // Italic and strike-out are set by neither the label4 keys nor the bare defaults, so the
    // restore has to clear them.
    FontDef odd = subTitle4->font();
    odd.italic = true;
    odd.strikeOut = true;
    subTitle4->setFont(odd);
    Form3->Labels[37]->setFont(odd);

    Form3->Button2Click();

    EXPECT_EQ(pictureColour(image(10)), kNormal);  // spicture3
    EXPECT_EQ(pictureColour(image(12)), kNormal);  // spicture5
    EXPECT_EQ(pictureColour(image(40)), kNormal);  // closeforpic
    // Without a hover picture nothing is loaded, whatever "picture" says.
    EXPECT_EQ(pictureColour(image(14)), kHover);  // spicture7

    const FontDef font = subTitle4->font();
    // Each expected value comes from the [label4] keys: charset 134, colour 255, size 12, bold and
    // underline.
    EXPECT_EQ(font.charset, 134);
    EXPECT_EQ(font.color, 255);
    EXPECT_EQ(font.name, QStringLiteral("黑体"));
    EXPECT_EQ(font.size(), 12);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_TRUE(font.underline);
    EXPECT_FALSE(font.strikeOut);
    // A title without a section: character set 0, black, 8 points, no styles, face kept.
    const FontDef bare = Form3->Labels[37]->font();
    EXPECT_EQ(bare.charset, 0);
    EXPECT_EQ(bare.color, 0);
    EXPECT_EQ(bare.size(), 8);
    EXPECT_EQ(bare.name, odd.name);
    EXPECT_FALSE(bare.italic || bare.strikeOut || bare.bold || bare.underline);
    // The about window's home-page title is one of them.
    EXPECT_EQ(Form14->Label38->font().name, QStringLiteral("楷体"));
    EXPECT_TRUE(Form14->Label38->font().italic);

    // After the first restore all 77 flags are armed and no error is reported.
    EXPECT_EQ(shared().HoverArmed.size(), 77);
    for (auto it = shared().HoverArmed.cbegin(); it != shared().HoverArmed.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(HoverRestoreFixture, ArmedElementsAreLeftAsTheyAre)
{
    Form3->Button2Click();
    showHover(10);
    // Every flag is armed now, so this restore leaves the blue look on image 10.
    Form3->Button2Click();
    EXPECT_EQ(pictureColour(image(10)), kHover);

    // Clearing the one flag is enough for the next restore to turn it red and arm it again.
    flag("spicture3") = 0;
    Form3->Button2Click();
    EXPECT_EQ(pictureColour(image(10)), kNormal);
    EXPECT_EQ(flag("spicture3"), 1);
}

// A normal picture that cannot be put back leaves its element as it is and the pass goes on: the
// elements after it get their normal look. A missing file passes quietly; one that is no picture
// is said once in the run, however often the restore runs.
TEST_F(HoverRestoreFixture, APictureThatCannotBePutBackIsPassedOverAndTheRestoreGoesOn)
{
    const struct {
        const char* how;
        std::function<void(const ProgramFolder&)> spoil;
        int errors;
    } cases[] = {
        {"missing", [](const ProgramFolder& f) { QFile::remove(f.filePath(QStringLiteral("\\pic\\n3.bmp"))); }, 0},
        {"no picture",
         [](const ProgramFolder& f) { f.writeText(QStringLiteral("\\pic\\n3.bmp"), QStringLiteral("no picture")); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from a good n3.bmp and one restore, so every flag is armed before the
        // file is spoiled.
        writePicture(QStringLiteral("\\pic\\n3.bmp"), QSize(8, 8), kNormal);
        Form3->Button2Click();
        c.spoil(folder);
        services->clear();
        // Two passes show a file that is no picture is reported once, not once per restore.
        for (int pass = 0; pass < 2; ++pass) {
            showHover(40);  // closeforpic, before spicture3 in the pass
            showHover(10);  // spicture3
            showHover(12);  // spicture5, after it
            flag("closeforpic") = 0;
            flag("spicture3") = 0;
            flag("spicture5") = 0;

            Form3->Button2Click();

            EXPECT_EQ(pictureColour(image(40)), kNormal);
            // spicture3 keeps its blue look, yet its neighbours are restored and every flag, its
            // own included, ends up armed.
            EXPECT_EQ(pictureColour(image(10)), kHover);
            EXPECT_EQ(pictureColour(image(12)), kNormal);
            for (auto it = shared().HoverArmed.cbegin(); it != shared().HoverArmed.cend(); ++it)
                EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        }
        EXPECT_EQ(services->errors().size(), c.errors);
        EXPECT_TRUE(services->messages().isEmpty());
    }
}

TEST_F(HoverRestoreFixture, PointerWatchRestoresOnlyWhileThePointerIsOutsideTheWindow)
{
    // The window covers x 100 to 500 and y 100 to 400 with both ends inside: (100,100) and
    // (500,400) do not restore, while 99 or 501 does.
    Form3->setBounds(100, 100, 400, 300);
    const struct {
        QPoint cursor;
        bool restores;
    } cases[] = {
        {{300, 250}, false}, {{100, 100}, false}, {{500, 400}, false}, {{99, 250}, true},
        {{501, 250}, true},  {{300, 99}, true},   {{300, 401}, true},  {{10, 10}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.cursor.x()).arg(c.cursor.y()).toStdString());
        QCursor::setPos(c.cursor);
        // The case stops here when the cursor cannot be placed, since the result would then mean
        // nothing.
        ASSERT_EQ(QCursor::pos(), c.cursor);
        flag("spicture3") = 0;
        showHover(10);
        Form3->Timer4->setEnabled(true);
        Form3->Timer5->setEnabled(false);

        // Whatever the pointer, a Timer4 tick turns itself off and Timer5 on, and a Timer5 tick
        // turns them back, so the two alternate.
        Form3->Timer4Timer();

        EXPECT_EQ(flag("spicture3"), c.restores ? 1 : 0);
        EXPECT_EQ(pictureColour(image(10)), c.restores ? kNormal : kHover);
        EXPECT_FALSE(Form3->Timer4->enabled());
        EXPECT_TRUE(Form3->Timer5->enabled());
        Form3->Timer5Timer();
        EXPECT_TRUE(Form3->Timer4->enabled());
        EXPECT_FALSE(Form3->Timer5->enabled());
    }
}

}  // namespace
