/*
 * Checks how a main element, a page kind plus a number, names its page file. For each kind and
 * number it checks the INI section, the link editor target, the text-page prefix, the file under
 * "\data", the count and row sections, and that the reverse lookups give the element back. Other
 * cases show that the lookups reject near-miss names and that a page key joins a key base and a
 * number. The last case shows that a new page file written through IniFile holds its count section
 * and, for buttons only, twenty caption rows.
 */
#include "model/page_file.h"

#include "platform/core/file_ops.h"
#include "platform/core/ini_file.h"
#include "platform/core/text_codec.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PageFile, MainElementsByTheirNames)
{
    // Each row holds one element and every name made from it. Buttons 1 and 10 show the number is
    // written without padding: the prefix is the letter, the number and "0000", so "b" + "1" +
    // "0000" gives "b10000" and "b" + "10" + "0000" gives "b100000".
    const struct {
        MainElement element;
        QString section;
        QString target;
        QString prefix;
        QString file;
        QString countSection;
        QString row20;
    } cases[] = {
        {{PageKind::Button, 1}, "sbutton1", "Sbutton1", "b10000", "\\data\\sbutton1.ini", "button", "button20"},
        {{PageKind::Button, 10}, "sbutton10", "Sbutton10", "b100000", "\\data\\sbutton10.ini", "button", "button20"},
        {{PageKind::Picture, 2}, "spicture2", "Spicture2", "c20000", "\\data\\spicture2.ini", "picture", "picture20"},
        {{PageKind::Title, 10}, "slabel10", "Slabel10", "l100000", "\\data\\slabel10.ini", "label", "label20"},
    };
    // SCOPED_TRACE tags every failure inside the loop with the row's section, so a failing row can
    // be found among the four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        EXPECT_EQ(mainElementSection(c.element), c.section);
        EXPECT_EQ(linkEditorTargetName(c.element), c.target);
        EXPECT_EQ(textPagePrefixOf(c.element), c.prefix);
        EXPECT_EQ(pageFileName(c.element), c.file);
        // The folder is joined to the backslash-led file name as it stands, with no separator
        // added between them.
        EXPECT_EQ(pageFilePath("/prog", c.element), "/prog" + c.file);
        EXPECT_EQ(countSection(c.element.kind), c.countSection);
        EXPECT_EQ(rowSection(c.element.kind, 20), c.row20);
        // The lookups from section and from target name must both give back the same element, and
        // the kind name must give back the kind.
        EXPECT_EQ(mainElementOfSection(c.section), c.element);
        EXPECT_EQ(mainElementOfTargetName(c.target), c.element);
        EXPECT_EQ(pageKindNamed(pageKindName(c.element.kind)), c.element.kind);
    }
}

// Names are compared exactly, case included: the section name is no target name and the reverse.
TEST(PageFile, OtherNamesNameNoMainElement)
{
    // The rejected names are numbers 0 and 11, a leading zero, wrong case, the section spelling
    // used as a target, a missing number, a trailing space, a foreign name and the empty string.
    for (const QString& name : QStringList{"Sbutton0", "Sbutton11", "Sbutton01", "SButton1", "sbutton1", "Spicture",
                                           "Slabel1 ", "连接设置窗体", ""})
        EXPECT_FALSE(mainElementOfTargetName(name)) << name.toStdString();
    for (const QString& section : QStringList{"Sbutton1", "button1", "spicture11", "slabel0", "htm", "sbutton+1"})
        EXPECT_FALSE(mainElementOfSection(section)) << section.toStdString();
    for (const QString& kind : QStringList{"转换", "Sbutton", "button", ""})
        EXPECT_FALSE(pageKindNamed(kind)) << kind.toStdString();
}

TEST(PageFile, KeysOfAPage)
{
    // pageKey puts the number straight after the key base, whether it comes as an int or as a
    // string.
    EXPECT_EQ(pageKey(pagefilekeys::font, 1), "font1");
    EXPECT_EQ(pageKey(pagefilekeys::pic, 12), "pic12");
    EXPECT_EQ(pageKey(pagefilekeys::line, QStringLiteral("3")), "line3");
    // Buttons have both captions and pictures, pictures have only pictures, and titles have only
    // captions.
    EXPECT_TRUE(kindHasCaptions(PageKind::Button) && kindHasPictures(PageKind::Button));
    EXPECT_TRUE(!kindHasCaptions(PageKind::Picture) && kindHasPictures(PageKind::Picture));
    EXPECT_TRUE(kindHasCaptions(PageKind::Title) && !kindHasPictures(PageKind::Title));
}

TEST(PageFile, NewFilesHoldTheirCountsAndAButtonsCaptions)
{
    QString buttonRows;
    // A button file gets one row section for each row from 1 to 20, each with font1 set to the
    // row's own section name.
    for (int row = 1; row <= 20; ++row)
        buttonRows += QStringLiteral("[button%1]\r\nfont1=button%1\r\n").arg(row);
    const struct {
        PageKind kind;
        QString text;
    } cases[] = {
        {PageKind::Button, "[button]\r\nfontpic=0\r\nline=0\r\n" + buttonRows},
        {PageKind::Picture, "[picture]\r\nfontpic=0\r\nline=0\r\n"},
        {PageKind::Title, "[label]\r\nfontpic=0\r\nline=0\r\n"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(pageKindName(c.kind) + ".ini");
        IniFile ini(path);
        writeNewPageFile(ini, c.kind);
        // The file's bytes are decoded and compared whole, so the CRLF line ends and the order of
        // sections and keys are checked, not just the values.
        EXPECT_EQ(decodeLocalText(readFileBytes(path)), c.text) << pageKindName(c.kind).toStdString();
    }
}

}  // namespace
