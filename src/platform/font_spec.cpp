#include "platform/font_spec.h"

#include <QFontDatabase>
#include <QFontInfo>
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

// The Chinese font names of the designs and the installed fonts that stand in for them.
QString installedFamilyFor(const QString& name)
{
    static const QStringList families = QFontDatabase::families();
    if (families.contains(name, Qt::CaseInsensitive))
        return name;
    static const QStringList cjkFallbacks = {QStringLiteral("WenQuanYi Zen Hei"),
                                             QStringLiteral("WenQuanYi Zen Hei Sharp"),
                                             QStringLiteral("Noto Sans CJK SC"),
                                             QStringLiteral("AR PL UMing CN")};
    for (const QString& fallback : cjkFallbacks) {
        if (families.contains(fallback, Qt::CaseInsensitive))
            return fallback;
    }
    return name;
}

}  // namespace

int FontSpec::size() const
{
    return -mulDiv(height, 72, kScreenDpi);
}

void FontSpec::setSize(int points)
{
    height = -mulDiv(points, kScreenDpi, 72);
}

QFont FontSpec::toQFont() const
{
    QFont font(installedFamilyFor(name));
    // The stored height is the character height in pixels; Qt's pixel size is the same measure.
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

FontSpec FontSpec::fromQFont(const QFont& font, int color)
{
    FontSpec spec;
    spec.name = font.family();
    if (font.pixelSize() > 0)
        spec.height = -font.pixelSize();
    else
        spec.setSize(int(std::lround(font.pointSizeF())));
    spec.color = color;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}
