/*
 * Checks that boundedPageCount reads a count key from the "[button]" section and holds it to the
 * pages the file's "[buttonN]" rows name. A negative or missing count gives 0. Keys that are not
 * the row prefix followed by digits name no page, and rows of another kind are ignored. A page
 * number past kPageCountLimit gives that limit.
 */
#include "model/page_file.h"
#include "platform/core/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A count key is taken for no more pages than the file's rows name: a page file that claims two
// thousand million pages weighs what it holds.
TEST(BoundedPageCount, ACountIsHeldToThePagesTheRowsName)
{
    // fontpic is the expected count for the fontpic key, checked against pic<N> row keys. line is
    // the expected count for the line key, checked against line<N> row keys.
    const struct {
        const char* name;
        const char* text;
        int fontpic;
        int line;
    } cases[] = {
        {"counts as written", "[button]\r\nfontpic=2\r\nline=3\r\n[button1]\r\npic2=a\r\nline3=b\r\n", 2, 3},
        {"a count beyond the rows", "[button]\r\nfontpic=2147483647\r\nline=9\r\n[button7]\r\npic4=a\r\nline2=b\r\n", 4,
         2},
        {"a row beyond the count", "[button]\r\nfontpic=3\r\nline=1\r\n[button20]\r\npic5=a\r\nline7=b\r\n", 3, 1},
        {"negative and missing counts", "[button]\r\nfontpic=-5\r\n[button1]\r\npic1=a\r\nline1=b\r\n", 0, 0},
        {"no rows", "[button]\r\nfontpic=12\r\nline=12\r\n", 0, 0},
        {"keys that are no pages",
         "[button]\r\nfontpic=9\r\nline=9\r\n[button1]\r\npicture=a\r\npic+3=b\r\nlinex=c\r\n", 0, 0},
        {"a page past the limit", "[button]\r\nfontpic=2147483647\r\n[button1]\r\npic2147483647=a\r\n", kPageCountLimit,
         0},
        {"rows of another kind", "[button]\r\nfontpic=5\r\n[picture1]\r\npic5=a\r\n", 0, 0},
    };
    // Each case gets its own file in one temporary directory, named after the case.
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        const IniFile ini(path);
        // The count key and the row key prefix are passed separately, so one file yields two
        // independent counts.
        EXPECT_EQ(boundedPageCount(ini, PageKind::Button, pagefilekeys::fontpic, pagefilekeys::pic), c.fontpic);
        EXPECT_EQ(boundedPageCount(ini, PageKind::Button, pagefilekeys::line, pagefilekeys::line), c.line);
    }
}

}  // namespace
