#include "platform/font_def.h"
#include "platform/vcl_color.h"
#include "support/qt_printers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

#include <gtest/gtest.h>

namespace {

// Colour keys hold signed decimal integers: a system colour is negative.
TEST(VclColor, storedValuesGiveTheirColourAndWriteBackUnchanged)
{
    const struct {
        const char* stored;
        QRgb rgb;
    } cases[] = {
        {"0", 0xFF000000},           {"255", 0xFFFF0000},      {"65280", 0xFF00FF00},
        {"16711680", 0xFF0000FF},    {"15780518", 0xFFA6CAF0},  // sky blue
        {"-2147483633", 0xFFD4D0C8},                            // button face
        {"-2147483640", 0xFF000000},                            // window text
        {"-2147483643", 0xFFFFFFFF},                            // window
        {"-1", 0xFF000000},                                     // beyond the system colours
    };
    for (const auto& c : cases) {
        bool ok = false;
        const int value = QString::fromLatin1(c.stored).toInt(&ok);
        ASSERT_TRUE(ok) << c.stored;
        EXPECT_EQ(vclColor(value).rgb(), c.rgb) << c.stored;
        EXPECT_EQ(QString::number(value), QString::fromLatin1(c.stored));
        if (!isSystemColor(value)) {
            EXPECT_EQ(vclColorValue(vclColor(value)), value) << c.stored;
        }
    }
}

TEST(FontDef, sizeAndHeightConvertAtNinetySixDotsPerInch)
{
    const struct {
        int size, height;
    } cases[] = {{9, -12}, {10, -13}, {12, -16}, {16, -21}, {8, -11}, {0, 0}};
    for (const auto& c : cases) {
        FontDef font;
        font.setSize(c.size);
        EXPECT_EQ(font.height, c.height) << "size " << c.size;
        font.height = c.height;
        EXPECT_EQ(font.size(), c.size) << "height " << c.height;
    }
    // Halves round away from zero: -6 pixels are 4.5 points, -2 pixels 1.5 points.
    const struct {
        int height, size;
    } halves[] = {{-6, 5}, {-2, 2}, {6, -5}};
    for (const auto& c : halves) {
        FontDef font;
        font.height = c.height;
        EXPECT_EQ(font.size(), c.size) << "height " << c.height;
    }
}

// A Chinese face the machine lacks draws with an installed face that has Chinese glyphs, while
// the stored name stays as it was.
TEST(FontDef, chineseFaceNamesDrawWithAnInstalledCjkFace)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体_GB2312"),
                                QStringLiteral("仿宋_GB2312"), QStringLiteral("SimSun")}) {
        FontDef def;
        def.name = name;
        def.setSize(9);
        const QFont font = def.toQFont();
        EXPECT_EQ(def.name, name);
        const QString family = QFontInfo(font).family();
        EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
            << name.toStdString() << " drawn with " << family.toStdString();
        EXPECT_EQ(font.pixelSize(), 12);
    }
    FontDef latin;
    latin.name = QStringLiteral("DejaVu Sans");
    EXPECT_EQ(latin.toQFont().family(), QStringLiteral("DejaVu Sans"));
}

// A font of height 0 (a section without "font.size") is drawn at the default 12 points.
TEST(FontDef, heightZeroDrawsAtTheDefaultSize)
{
    FontDef font;
    font.height = 0;
    EXPECT_EQ(font.toQFont().pixelSize(), 16);
}

}  // namespace
