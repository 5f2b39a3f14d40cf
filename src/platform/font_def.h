#pragma once

#include <QFont>
#include <QString>

// A font as the system stores and sets one: name, height in pixels (negative: character height,
// as the system writes it), character set, colour value (0x00BBGGRR or a system colour) and styles.
// Size and height convert at 96 dots per inch, as the system's screens had them:
// height = -MulDiv(size, 96, 72) and size = -MulDiv(height, 72, 96), MulDiv rounding halves away
// from zero (size 9 is height -12, 10 is -13, 12 is -16, 16 is -21; height -13 is size 10).
//
// The name is kept exactly as stored, so that it is written back unchanged; only drawing looks
// for an installed face (a Chinese face such as "宋体" or "黑体" is drawn with an installed CJK
// face where the named one is missing).
struct FontDef {
    QString name = QStringLiteral("宋体");
    int height = -12;
    int charset = 1;
    int color = int(0x80000008);  // window text
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    int size() const;          // points, from height
    void setSize(int points);  // sets height
    // The font to draw with. Height 0 stands for the font mapper's default of 12 points.
    QFont toQFont() const;
    static FontDef fromQFont(const QFont& font, int color);

    bool operator==(const FontDef&) const = default;
};

// The installed family that draws a stored font name: the name itself when installed, an
// installed CJK family for a missing Chinese face, otherwise the name (the desktop's own
// substitution then chooses).
QString installedFamilyFor(const QString& name);
