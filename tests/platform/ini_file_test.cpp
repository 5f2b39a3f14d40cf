/*
 * Tests IniFile against files in a temporary folder: how values read back as strings, integers and
 * bools, how writes encode values and rewrite the file with CR LF while keeping every untouched
 * line, and how objects on one file, even under paths differing in case or slash direction, share
 * one parsed document counted by openIniDocumentCount and freed with its last object. Further
 * tests cover files replaced behind the objects, local multi-byte text in values and folder names,
 * writes refused because their line would read back as something else, and failing writes that
 * throw PlatformError while leaving the old file whole.
 */
#include "platform/core/ini_file.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"

#include "file_helpers.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using testfiles::entries;
using testfiles::get;
using testfiles::put;

// Gives each test its own temporary folder, deleted afterwards; at builds a path inside it.
class IniFileTest : public ::testing::Test {
protected:
    // Stops the test before anything is written if the temporary folder could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// Values as the system's readers see them. The file is LF-only, which reads as well as CR LF.
TEST_F(IniFileTest, ValueEncodings)
{
    // [FORM25] and the later [form25] are one section by case-insensitive name; the rows below
    // check that lookups see only the first, and that of dup and DUP the first line wins.
    put(at("sys.dat"),
        "; an interface file\n"
        "[FORM25]\n"
        "keep=True\n"
        "flag=true\n"
        "on=1\n"
        "hex=0x10\n"
        "HEX2=0XfF\n"
        "dollar=$40\n"
        "neg=-12\n"
        "plus=+5\n"
        "  padded =   42   \n"
        "garbage=12abc\n"
        "empty=\n"
        "quoted=\"  spaced  \"\n"
        "single='x'\n"
        "unbalanced=\"x\n"
        "big=2147483648\n"
        "dup=first\n"
        "DUP=second\n"
        "caption=\xD6\xF7\xB4\xB0\xCC\xE5\n"
        "[form25]\n"
        "later=hidden\n");
    const IniFile ini(at("sys.dat"));

    struct Case {
        const char* section;
        const char* key;
        QString text;  // readString with default "<def>"
        int integer;   // readInteger with default -7
    };
    // padded shows key and value both trimmed; quotes are stripped only when they balance; big
    // exceeds int, so its integer read falls back to the default while its text is kept.
    const Case cases[] = {
        {"form25", "keep", "True", -7},
        {"FORM25", "KEEP", "True", -7},
        {"Form25", "flag", "true", -7},
        {"form25", "on", "1", 1},
        {"form25", "hex", "0x10", 16},
        {"form25", "hex2", "0XfF", 255},
        {"form25", "dollar", "$40", 64},
        {"form25", "neg", "-12", -12},
        {"form25", "plus", "+5", 5},
        {"form25", "PADDED", "42", 42},
        {"form25", "garbage", "12abc", -7},
        {"form25", "empty", "", -7},
        {"form25", "quoted", "  spaced  ", -7},
        {"form25", "single", "x", -7},
        {"form25", "unbalanced", "\"x", -7},
        {"form25", "big", "2147483648", -7},
        {"form25", "dup", "first", -7},
        {"form25", "caption", "主窗体", -7},
        {"form25", "later", "<def>", -7},  // in the repeated section: the first one wins
        {"form25", "missing", "<def>", -7},
        {"nosection", "keep", "<def>", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.readString(c.section, c.key, "<def>"), c.text);
        EXPECT_EQ(ini.readInteger(c.section, c.key, -7), c.integer);
        // A text that is no number reads as the default true, which matches -7 != 0, so the
        // integer column predicts every bool.
        EXPECT_EQ(ini.readBool(c.section, c.key, true), c.integer != 0);
    }
    EXPECT_FALSE(ini.readBool("form25", "flag", false)) << "\"true\" is not a number flag";
    // A missing key yields the given default for bools too.
    EXPECT_FALSE(ini.readBool("form25", "missing", false));
}

// "$" is a hexadecimal prefix as "0x" is, as the system's integer conversion reads both.
TEST(ParseProfileInteger, TakesDecimalOrHexAndNothingElse)
{
    struct Case {
        const char* text;
        int expected;  // with default -7
    };
    // The rows pin down the rules: outer spaces are trimmed; a sign may precede a hex prefix but
    // not follow "$"; hex up to 32 bits wraps to a negative int, so 0xFFFFFFFF gives -1, while
    // decimal must fit in int; empty text, other characters or non-ASCII digits give the default.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -7},
        {"-2147483649", -7},
        {"99999999999999999999", -7},
        {"0x7fffffff", 2147483647},
        {"0xFFFFFFFF", -1},
        {"0xFF00000F", int(0xFF00000F)},
        {"0x100000000", -7},
        {"0x", -7},
        {"0xg", -7},
        {"-0x10", -16},
        {"$40", 64},
        {"$fF", 255},
        {"$FFFFFFFF", -1},
        {"$", -7},
        {"$-10", -7},
        {"-$10", -16},
        {"$100000000", -7},
        {"$ 10", -7},
        {"$0x10", -7},
        {" 12 ", 12},
        {"1 2", -7},
        {"12abc", -7},
        {"true", -7},
        {"", -7},
        {"+", -7},
        {"-", -7},
        {"1.5", -7},
        {"1e3", -7},
        {"\xEF\xBC\x91", -7},  // a full-width digit
    };
    // Texts are given as UTF-8, so the last row reaches the parser as non-ASCII text rather than
    // as raw bytes.
    for (const Case& c : cases)
        EXPECT_EQ(parseProfileInteger(QString::fromUtf8(c.text), -7), c.expected) << c.text;
}

TEST_F(IniFileTest, WritesEncodeTheirValues)
{
    IniFile ini(at("new.ini"));
    ini.writeBool("form25", "checkbox1", true);
    ini.writeBool("form25", "checkbox2", false);
    ini.writeInteger("form25", "down", -3);
    ini.writeString("sys", "keep", "false");
    // Bools are written as 1 and 0, sections appear in order of first write, each line ends in CR
    // LF, and the first write creates the file.
    EXPECT_EQ(get(at("new.ini")), "[form25]\r\ncheckbox1=1\r\ncheckbox2=0\r\ndown=-3\r\n[sys]\r\nkeep=false\r\n");
}

TEST_F(IniFileTest, ObjectsOnOneFileAgreeAfterAWriteByEither)
{
    QDir(dir.path()).mkpath("DATA");
    put(at("DATA/Sys.dat"), "[sys]\r\nkeep=false\r\n");
    const qsizetype before = openIniDocumentCount();
    IniFile a(at("DATA/Sys.dat"));
    // Backslashes and changed case still name DATA/Sys.dat, yet fileName returns the path exactly
    // as given.
    QString stored = dir.path() + "\\data\\SYS.DAT";
    IniFile b(stored);
    EXPECT_EQ(b.fileName(), stored);

    a.writeString("sys", "keep", "true");
    EXPECT_EQ(b.readString("SYS", "keep", ""), "true");
    b.writeInteger("form3", "left", 120);
    EXPECT_EQ(a.readInteger("form3", "LEFT", 0), 120);
    b.eraseSection("sys");
    EXPECT_FALSE(a.sectionExists("sys"));
    // Two objects on one file raise the count by one only.
    EXPECT_EQ(openIniDocumentCount(), before + 1) << "both share one parsed document";
}

TEST_F(IniFileTest, DocumentsAreFreedWithTheirLastObject)
{
    put(at("one.ini"), "");
    const qsizetype before = openIniDocumentCount();
    {
        IniFile a(at("one.ini"));
        IniFile b(at("ONE.INI"));
        IniFile c(at("two.ini"));
        // a and b differ only in case and share one document; c names a file that does not exist
        // yet still adds a second.
        EXPECT_EQ(openIniDocumentCount(), before + 2);
    }
    // Leaving the scope destroys all three objects, and both documents go with them.
    EXPECT_EQ(openIniDocumentCount(), before);
}

// Another copy, or another process, replaces the file: the next read sees the new text.
TEST_F(IniFileTest, AFileReplacedBehindTheObjectsIsSeen)
{
    put(at("sys.dat"), "[sys]\r\nkeep=false\r\n");
    put(at("saved.dat"), "[sys]\r\nkeep=true\r\n[form3]\r\ncaption=x\r\n");
    IniFile a(at("sys.dat"));
    IniFile b(at("sys.dat"));
    EXPECT_EQ(a.readString("sys", "keep", ""), "false");

    // copyFileAtomic replaces sys.dat; b, which has read nothing yet, and a, which has, both get
    // the new text on their next read.
    ASSERT_TRUE(copyFileAtomic(at("saved.dat"), at("sys.dat")).ok());
    EXPECT_EQ(b.readString("sys", "keep", ""), "true");
    EXPECT_EQ(a.readString("form3", "caption", ""), "x");

    // Rewritten in place with the same size: still seen.
    put(at("sys.dat"), "[sys]\r\nkeep=trux\r\n[form3]\r\ncaption=y\r\n");
    EXPECT_EQ(a.readString("sys", "keep", ""), "trux");

    // Deleted: reads as empty; written again: created.
    QFile::remove(at("sys.dat"));
    // A deleted file reads as having no keys, so the default comes back.
    EXPECT_EQ(a.readString("sys", "keep", "<def>"), "<def>");
    a.writeString("sys", "keep", "false");
    // The read after deletion found no file, so the rewrite holds only the new key and not the
    // form3 section read earlier.
    EXPECT_EQ(get(at("sys.dat")), "[sys]\r\nkeep=false\r\n");
}

TEST_F(IniFileTest, AMissingFileMadeLaterWithOtherCaseIsFound)
{
    // The object is made for Sys.dat before any such file exists.
    IniFile ini(at("Sys.dat"));
    EXPECT_EQ(ini.readString("sys", "keep", "<def>"), "<def>");
    put(at("sys.dat"), "[sys]\r\nkeep=true\r\n");
    EXPECT_EQ(ini.readString("sys", "keep", "<def>"), "true");
    ini.writeString("sys", "keep", "false");
    // The write goes to the sys.dat found case-insensitively rather than making a second file
    // named Sys.dat.
    EXPECT_EQ(entries(dir.path()), QStringList{"sys.dat"});
}

TEST_F(IniFileTest, ChineseTextSurvivesAWriteByteExact)
{
    IniFile ini(at("sys.dat"));
    ini.writeString("form3", "caption", "主窗体");
    ini.writeString("pagelabel1", "caption", "页     数");
    ini.writeString("主窗体", "名字", "值");
    const QByteArray expected =
        "[form3]\r\ncaption=\xD6\xF7\xB4\xB0\xCC\xE5\r\n"
        "[pagelabel1]\r\ncaption=\xD2\xB3     \xCA\xFD\r\n"
        "[\xD6\xF7\xB4\xB0\xCC\xE5]\r\n\xC3\xFB\xD7\xD6=\xD6\xB5\r\n";
    // Section name, key and value are all stored in the file's local encoding, and spaces inside a
    // value are kept; the bytes are compared exactly.
    EXPECT_EQ(get(at("sys.dat")), expected);

    IniFile other(at("sys.dat"));
    EXPECT_EQ(other.readString("pagelabel1", "caption", ""), "页     数");
    EXPECT_EQ(other.readString("主窗体", "名字", ""), "值");
}

// A file in a folder whose name is GBK bytes (as unzipped from a Chinese archive) is read and
// written as the file it is: a second write keeps the first one's keys.
TEST_F(IniFileTest, AFileInAFolderNamedInGbkKeepsItsKeys)
{
    const QByteArray folderName("\xd5\xd5\xc6\xac");
    // mkdir with raw bytes makes the folder's name on disk exactly these bytes, whatever the
    // locale.
    ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + '/' + folderName).constData(), 0755), 0);
    // fileNameText turns those bytes into the QString the IniFile is given; the object must map it
    // back to the same folder.
    const QString file = dir.path() + '/' + fileNameText(folderName) + "/sys.dat";

    // Each temporary object is destroyed at the end of its statement, freeing its document, so the
    // second write reads the file anew and must keep the first write's key.
    IniFile(file).writeString("sys", "keep", "true");
    IniFile(file).writeString("form3", "top", "10");

    IniFile read(file);
    EXPECT_EQ(read.readString("sys", "keep", ""), "true");
    EXPECT_EQ(read.readString("form3", "top", ""), "10");
}

// Lines the writer does not touch stay as they were: comments, blank lines, lines it does not
// understand, odd spacing, a stray byte that is not GBK, the lines before the first section.
// LF line ends become CR LF.
TEST_F(IniFileTest, AWriteKeepsEveryLineItDidNotTouch)
{
    put(at("sys.dat"),
        "; made by hand\n"
        "stray line before sections\n"
        "\n"
        "[sys]\n"
        "Keep = false\n"
        "this line is no key\n"
        "; comment about tryrun\n"
        "tryrun=false\n"
        "\n"
        "; comment that leads into form3\n"
        "[Form3]\n"
        "caption=\xD6\xF7\x80\n"
        "left=1\r\n"
        "left=2\n"
        "\n");
    IniFile ini(at("sys.dat"));
    // Keys match without regard to case: the "Keep = false" line keeps the file's spelling of the
    // key but loses its spaces; "Left" changes only the first of the two left lines; a new key
    // goes after the section's last key, before its trailing blank line; a new section is appended
    // at the end.
    ini.writeString("SYS", "keep", "true");
    ini.writeString("sys", "newtryrun", "false");
    ini.writeInteger("form3", "top", 5);
    ini.writeInteger("form3", "Left", 3);
    ini.writeString("form1", "timer1", "100");
    EXPECT_EQ(get(at("sys.dat")),
              "; made by hand\r\n"
              "stray line before sections\r\n"
              "\r\n"
              "[sys]\r\n"
              "Keep=true\r\n"
              "this line is no key\r\n"
              "; comment about tryrun\r\n"
              "tryrun=false\r\n"
              "newtryrun=false\r\n"
              "\r\n"
              "; comment that leads into form3\r\n"
              "[Form3]\r\n"
              "caption=\xD6\xF7\x80\r\n"
              "left=3\r\n"
              "left=2\r\n"
              "top=5\r\n"
              "\r\n"
              "[form1]\r\n"
              "timer1=100\r\n");
    // Reads still take the first of the duplicates, now 3.
    EXPECT_EQ(ini.readInteger("form3", "left", 0), 3);
}

TEST_F(IniFileTest, AValueWithALineBreakCannotBreakTheFile)
{
    IniFile ini(at("a.ini"));
    ini.writeString("memo", "text", "first line\r\n[sys]\nkeep=true");
    // The value is cut at its first line break, so what follows can become neither a [sys] header
    // nor a key.
    EXPECT_EQ(get(at("a.ini")), "[memo]\r\ntext=first line\r\n");
    EXPECT_FALSE(ini.sectionExists("sys"));
}

// A write whose line would read back as something else (a section header, another key, a
// comment) is refused and leaves the file as it was: a key that begins with "[" turns into a
// header once its value holds a "]", and the keys after it would move into that section.
TEST_F(IniFileTest, AWriteThatTheFileCannotHoldIsRefusedAndChangesNothing)
{
    // The middle line is a key named "[note" with no "]", so it does not read as a header.
    const QByteArray file = "[form3]\r\n[note=hand made\r\nleft=5\r\n";
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // "[note" with a "]" in the value would read as a header; "[new]" is one; "=" would split the
    // key; ";" starts a comment; an empty key has no name; a line break in the section name would
    // add a header.
    const Refused cases[] = {
        {"form3", "[note", "a]b"}, {"form3", "[new]", "x"}, {"form3", "a=b", "c"},
        {"form3", ";c", "d"},      {"form3", "", "e"},      {"new\r\n[form3", "left", "6"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.key);
        put(at("sys.dat"), file);
        IniFile ini(at("sys.dat"));
        try {
            ini.writeString(c.section, c.key, c.value);
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& e) {
            // The message names the file, the section and the key in the system's language.
            EXPECT_EQ(e.message().toStdString(),
                      QStringLiteral("无法写入文件“%1”：节“%2”的键“%3”含有无法存入文件的字符。")
                          .arg(at("sys.dat"), c.section, c.key)
                          .toStdString());
        }
        // Unchanged byte for byte, and the shared document still reads left=5, so the refusal
        // altered neither disk nor memory.
        EXPECT_EQ(get(at("sys.dat")), file);
        EXPECT_EQ(ini.readInteger("form3", "left", 0), 5);
    }

    // Found by fuzzing: a hand-made line "[f..forp=true"" is a key of [Sys], not a header.
    const QByteArray found = get(testFixturesFolder() + "/ini_file/key_opening_a_bracket.dat");
    put(at("found.dat"), found);
    IniFile foundFile(at("found.dat"));
    const QString key = foundFile.readSection("Sys").value(0);
    // Guards that the fixture still parses with a key beginning "[f" in Sys before the refused
    // write is tried.
    ASSERT_TRUE(key.startsWith("[f")) << key.toStdString();
    // A value holding "]" after that key would turn the line into a header.
    EXPECT_THROW(foundFile.writeString("Sys", key, "[图]"), PlatformError);
    EXPECT_EQ(get(at("found.dat")), found);

    IniFile ini(at("sys.dat"));
    // A value without "]" keeps the line a key, so this write is accepted.
    ini.writeString("form3", "[note", "kept, no bracket");
    EXPECT_EQ(ini.readString("form3", "[note", ""), "kept, no bracket");
    EXPECT_EQ(ini.readInteger("form3", "left", 0), 5);
}

TEST_F(IniFileTest, SectionAndKeyListsAndDeletes)
{
    // The second [SBUTTON1] repeats the first by name, so its hidden key is never seen, and of
    // Left and left the first is reported.
    put(at("a.ini"),
        "[sbutton1]\r\nvisible=true\r\nLeft=10\r\nleft=11\r\ntop=20\r\n"
        "[empty]\r\n"
        "[SBUTTON1]\r\nhidden=1\r\n"
        "[button1]\r\nvisible=false\r\n");
    IniFile ini(at("a.ini"));
    // Each section name is listed once, in its first spelling.
    EXPECT_EQ(ini.readSections(), (QStringList{"sbutton1", "empty", "button1"}));
    EXPECT_EQ(ini.readSection("SButton1"), (QStringList{"visible", "Left", "top"}));
    EXPECT_EQ(ini.readSectionValues("sbutton1"), (QStringList{"visible=true", "Left=10", "top=20"}));
    EXPECT_TRUE(ini.readSection("none").isEmpty());
    EXPECT_TRUE(ini.sectionExists("Button1"));
    EXPECT_FALSE(ini.sectionExists("empty")) << "a section without keys does not count";
    EXPECT_FALSE(ini.sectionExists("none"));
    EXPECT_TRUE(ini.valueExists("sbutton1", "LEFT"));
    EXPECT_TRUE(ini.valueExists("button1", "visible"));
    EXPECT_FALSE(ini.valueExists("sbutton1", "hidden"));

    ini.deleteKey("SBUTTON1", "left");
    EXPECT_FALSE(ini.valueExists("sbutton1", "left")) << "no duplicate comes to light";
    // Deleting a missing key, or a key in a missing section, does nothing and throws nothing.
    ini.deleteKey("sbutton1", "missing");
    ini.deleteKey("missing", "visible");
    // Erasing removes every section of that name, including the later [SBUTTON1] that reads never
    // see, as the final file shows.
    ini.eraseSection("sbutton1");
    EXPECT_EQ(ini.readSections(), (QStringList{"empty", "button1"}));
    ini.eraseSection("EMPTY");
    EXPECT_EQ(get(at("a.ini")), "[button1]\r\nvisible=false\r\n");
}

// The messages say what went wrong in the system's language and name the file as the desktop
// does, with "/" alone, however the path was given.
TEST_F(IniFileTest, WritesThatCannotBeMadeThrowNamingTheFile)
{
    // A folder named like an INI file gives a write target that cannot be read as a file.
    QDir(dir.path()).mkpath("folder.ini");
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {at("no-such-folder/sys.dat"), "无法写入文件“" + at("no-such-folder/sys.dat") + "”：它所在的文件夹不存在。"},
        {dir.path() + "\\no-such-folder\\sys.dat",
         "无法写入文件“" + at("no-such-folder/sys.dat") + "”：它所在的文件夹不存在。"},
        {at("folder.ini"), "无法写入文件“" + at("folder.ini") + "”：它无法读取（那里是一个文件夹）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        IniFile ini(c.path);
        // Reading a path that cannot be written yields the default without throwing.
        EXPECT_EQ(ini.readString("sys", "keep", "<def>"), "<def>");
        try {
            ini.writeString("sys", "keep", "true");
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
        }
        // The failed write leaves no value behind in the document either.
        EXPECT_EQ(ini.readString("sys", "keep", "<def>"), "<def>");
    }
    // eraseSection reports the failure too, and no file or temporary file is created anywhere.
    EXPECT_THROW(IniFile(at("folder.ini")).eraseSection("sys"), PlatformError);
    EXPECT_EQ(entries(dir.path()), QStringList{"folder.ini"});
}

// The disk fills up in the middle of the write: the old file is whole, nothing is left beside
// it, and the objects go on reading what the file holds.
TEST_F(IniFileTest, AnInterruptedWriteLeavesTheOldFileWhole)
{
    QByteArray old = "[sys]\r\nkeep=false\r\n[form3]\r\ncaption=";
    // The file is over 300 bytes, so the 100-byte limit below is reached partway through the
    // write.
    old += QByteArray(300, 'x') + "\r\n";
    put(at("sys.dat"), old);
    IniFile ini(at("sys.dat"));
    {
        // The limit holds only within this block, so the checks after it read the file normally.
        testfiles::FileSizeLimit limit(100);
        EXPECT_THROW(ini.writeString("sys", "keep", "true"), PlatformError);
    }
    EXPECT_EQ(get(at("sys.dat")), old);
    EXPECT_EQ(entries(dir.path()), QStringList{"sys.dat"});
    EXPECT_EQ(ini.readString("sys", "keep", ""), "false");
}

}  // namespace
