#include "platform/font_def.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

// Windows' MulDiv: the product over the divisor, rounded to the nearest, halves away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    const double exact = double(number) * numerator / denominator;
    return int(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}

constexpr int kScreenDpi = 96;
constexpr int kDefaultPixelHeight = 16;  // 12 points at 96 dots per inch

// Whether a face name is one of the Chinese faces the designs use: any name written in Chinese,
// or a Latin name of a Chinese face.
bool isChineseFace(const QString& name)
{
    for (const QChar c : name) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    static const QStringList latinNames = {
        QStringLiteral("SimSun"),          QStringLiteral("NSimSun"),         QStringLiteral("SimHei"),
        QStringLiteral("KaiTi"),           QStringLiteral("KaiTi_GB2312"),    QStringLiteral("FangSong"),
        QStringLiteral("FangSong_GB2312"), QStringLiteral("Microsoft YaHei"), QStringLiteral("MingLiU"),
        QStringLiteral("PMingLiU"),
    };
    return latinNames.contains(name, Qt::CaseInsensitive);
}

// Song, Fangsong and Kai faces are serif faces; Hei and the rest are sans.
bool isSerifFace(const QString& name)
{
    static const QStringList serifMarks = {
        QStringLiteral("宋"),   QStringLiteral("仿"),  QStringLiteral("楷"),
        QStringLiteral("明"),   QStringLiteral("隶"),  QStringLiteral("Sun"),
        QStringLiteral("Song"), QStringLiteral("Kai"), QStringLiteral("Ming"),
    };
    for (const QString& mark : serifMarks) {
        if (name.contains(mark, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString firstInstalled(const QStringList& installed, const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return {};
}

}  // namespace

QString installedFamilyFor(const QString& name)
{
    static const QStringList installed = QFontDatabase::families();
    if (name.isEmpty() || installed.contains(name, Qt::CaseInsensitive) || !isChineseFace(name))
        return name;
    static const QStringList serif = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
    static const QStringList sans = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                                     QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    QString family = isSerifFace(name) ? firstInstalled(installed, serif) : QString();
    if (family.isEmpty())
        family = firstInstalled(installed, sans + serif);
    return family.isEmpty() ? name : family;
}

int FontDef::size() const
{
    return -mulDiv(height, 72, kScreenDpi);
}

void FontDef::setSize(int points)
{
    height = -mulDiv(points, kScreenDpi, 72);
}

QFont FontDef::toQFont() const
{
    QFont font(installedFamilyFor(name));
    // The stored height is the character height in pixels; Qt's pixel size is the same measure.
    font.setPixelSize(height == 0 ? kDefaultPixelHeight : std::abs(height));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    // The system's text is laid out without kerning.
    font.setKerning(false);
    return font;
}

FontDef FontDef::fromQFont(const QFont& font, int color)
{
    FontDef def;
    def.name = font.family();
    if (font.pixelSize() > 0)
        def.height = -font.pixelSize();
    else
        def.setSize(int(std::lround(font.pointSizeF())));
    def.color = color;
    def.bold = font.bold();
    def.italic = font.italic();
    def.underline = font.underline();
    def.strikeOut = font.strikeOut();
    return def;
}
