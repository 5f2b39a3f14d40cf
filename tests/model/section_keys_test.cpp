// The element sections' key sets: what a reset section holds, and that each reads back as it was
// written.
#include "model/button_section.h"
#include "model/frame_section.h"
#include "model/image_section.h"
#include "model/title_section.h"
#include "platform/core/ini_file.h"
#include "support/qt_printers.h"

#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary directory with an IniFile at "sys.dat" inside it. dir is
// declared before ini because ini's initializer reads dir's path.
class SectionKeys : public ::testing::Test {
protected:
    QTemporaryDir dir;
    IniFile ini{dir.filePath("sys.dat")};
};

// Most reset buttons are 40 high and 80 wide, with a caption set per section. Note "sbutton4"
// gives "Sbutton4" but "sbutton5" keeps lower case. "pagebutton1" is the exception at 25x65.
TEST_F(SectionKeys, ButtonResetSections)
{
    struct Case {
        const char* section;
        const char* caption;
        int height;
        int width;
    };
    const Case cases[] = {
        {"sbutton4", "Sbutton4", 40, 80},   {"sbutton5", "sbutton5", 40, 80},
        {"button20", "Button20", 40, 80},   {"pagebutton1", "最前一页", 25, 65},
        {"closeforbutton", "关闭", 40, 80}, {"aboutforbutton", "关     于", 40, 80},
        {"formbutton", "调节窗体", 40, 80}, {"seebutton", "调节窗体2", 40, 80},
        {"ende", "非自动激活", 40, 80},
    };
    for (const Case& c : cases) {
        const ButtonSection reset = buttonResetSection(c.section);
        EXPECT_EQ(reset.caption, QString::fromUtf8(c.caption)) << c.section;
        EXPECT_EQ(reset.height, c.height) << c.section;
        EXPECT_EQ(reset.width, c.width) << c.section;
        EXPECT_EQ(reset.visible, "false");
        EXPECT_EQ(reset.picture, "false");
        EXPECT_EQ(reset.ltems, 1);
        EXPECT_EQ(reset.font.color, -2147483640);
        EXPECT_EQ(reset.font.height, -11);
        EXPECT_EQ(reset.font.size, 10);
        EXPECT_EQ(reset.font.name, "宋体");
    }
    // "ende" also carries a second caption, a main button's click font equals its font, and "htm"
    // carries line text.
    EXPECT_EQ(buttonResetSection("ende").caption2, "自动激活");
    EXPECT_EQ(buttonResetSection("sbutton1").clickFont, buttonResetSection("sbutton1").font);
    EXPECT_FALSE(buttonResetSection("htm").line.isEmpty());
}

// A written reset section must read back equal to itself. Only main buttons store a click font, so
// for "mail" and "music" the expectation is cleared before the comparison.
TEST_F(SectionKeys, WrittenSectionsReadBackAndUseTheirEncodings)
{
    for (const char* name : {"sbutton3", "mail", "music"}) {
        ButtonSection written = buttonResetSection(name);
        writeButtonSection(ini, name, written);
        if (QLatin1String(name) != QLatin1String("sbutton3"))
            written.clickFont = FontKeys();  // only main buttons have a click font
        EXPECT_EQ(readButtonSection(ini, name), written) << name;
    }
    // Flags are stored as the text "false" and "flat" as "0". A main button with empty line text
    // writes no line key.
    EXPECT_EQ(ini.readString("sbutton3", "visible", {}), "false");
    EXPECT_EQ(ini.readString("sbutton3", "flat", {}), "0");
    EXPECT_EQ(ini.readString("sbutton3", "font.color", {}), "-2147483640");
    EXPECT_FALSE(ini.valueExists("sbutton3", "line"));

    writeImageSection(ini, "pic2", imageResetSection("pic2"));
    // readSection lists the image keys in the order they were written, with "Stretch" keeping its
    // capital.
    EXPECT_EQ(ini.readSection("pic2"), QStringList({"visible", "top", "left", "height", "width", "picture", "autosize",
                                                    "transparent", "Stretch"}));
    const ImageSection close = imageResetSection("closeforpic");
    EXPECT_EQ(close.picture, "\\DATA\\pic\\close1.bmp");
    EXPECT_EQ(close.picture2, "\\DATA\\pic\\close2.bmp");
    EXPECT_EQ(QSize(close.width, close.height), QSize(23, 23));
    EXPECT_EQ(imageResetSection("next1forpic").height, 26);

    const TitleSection label = titleResetSection("label1");
    // With false, the title is written without a "visible" key.
    writeTitleSection(ini, "label1", label, false);
    EXPECT_FALSE(ini.valueExists("label1", "visible"));
    EXPECT_EQ(ini.readInteger("label1", "font.color", 0), -2147483616);
    EXPECT_EQ(label.caption, "Label1");
    EXPECT_TRUE(label.autosize);
    EXPECT_EQ(QSize(label.width, label.height), QSize(48, 16));
    EXPECT_EQ(titleResetSection("minimizeforlabel").width, 57);
}

TEST_F(SectionKeys, LoaderDefaultsOfMissingKeys)
{
    // Nothing has been written, so these values are the read functions' defaults, which differ per
    // section: 84 for "aboutforpic", 573 for "picforcaption", 48 for "spicture2".
    EXPECT_EQ(readImageSection(ini, "aboutforpic").width, 84);
    EXPECT_EQ(readImageSection(ini, "picforcaption").width, 573);
    EXPECT_EQ(readImageSection(ini, "spicture2").width, 48);
    EXPECT_EQ(readTitleSection(ini, "pagelabel3").height, 13);
    EXPECT_EQ(readTitleSection(ini, "slabel3").height, 40);
    EXPECT_EQ(readTitleSection(ini, "slabel3").hoverFont.size, 8);
    EXPECT_EQ(readButtonSection(ini, "pagebutton2").width, 80);
    EXPECT_EQ(readButtonSection(ini, "pagebutton2").ltems, 1);

    // The section is written as "shape1" and read as "SHAPE1", so the read does not depend on
    // case. "0x0B" reads as 11, and the non-numeric "true" reads as a shape of 0.
    ini.writeString("shape1", "mode", "0x0B");
    ini.writeString("shape1", "Shape", "true");
    const FrameSection frame = readFrameSection(ini, "SHAPE1");
    EXPECT_EQ(frame.mode, 11);
    EXPECT_EQ(frame.shape, 0);
    FramePenModeEntry mode;
    // frameListEntry maps mode 11 to NotMask and returns false for 16.
    EXPECT_TRUE(frameListEntry(frame.mode, mode));
    EXPECT_EQ(mode, FramePenModeEntry::NotMask);
    EXPECT_FALSE(frameListEntry(16, mode));
}

}  // namespace
