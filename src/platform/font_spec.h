#pragma once

#include <QFont>
#include <QString>

// A font as the system stores and sets one: name, height in pixels (negative: character height,
// as the system writes it), character set, colour value (0x00BBGGRR or a system colour) and styles.
// Size and height convert at 96 dots per inch, as the system's screens had them.
struct FontSpec {
    QString name = QStringLiteral("宋体");
    int height = -12;
    int charset = 1;
    int color = int(0x80000008);  // window text
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    int size() const;              // points, from height
    void setSize(int points);      // sets height
    QFont toQFont() const;         // with a CJK fallback where the named font is missing
    static FontSpec fromQFont(const QFont& font, int color);

    bool operator==(const FontSpec&) const = default;
};
