/*
 * Declares a one-line edit and a multi-line memo. Both run onChange on every text change, whether
 * typed or set by the program. Memo keeps alignment, scroll bars, wrapping, colour, font and
 * border as fields and gives them to its widget together.
 */
#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/font_def.h"

#include <QLineEdit>
#include <QTextEdit>

// A one-line edit. The system also keeps shared values in hidden ones.
class Edit : public VclControl<QLineEdit> {
public:
    explicit Edit(QWidget* parent = nullptr);

    std::function<void()> onChange;
};

// A multi-line edit whose text is a list of lines.
class Memo : public VclControl<QTextEdit> {
public:
    enum ScrollBars { NoScrollBars, Horizontal, Vertical, Both };

    explicit Memo(QWidget* parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList& lines);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars s);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    int color() const { return color_; }
    void setColor(int c);
    const FontDef& font() const { return font_; }
    void setFont(const FontDef& f);
    bool border() const { return border_; }
    void setBorder(bool on);

    std::function<void()> onChange;

private:
    void applyLook();

    // Kept here because the widget stores alignment per block, which setText replaces.
    Alignment alignment_ = Alignment::Left;
    ScrollBars scrollBars_ = NoScrollBars;
    bool wordWrap_ = true;
    // No default here; the constructor sets it to the window colour.
    int color_;
    FontDef font_;
    bool border_ = true;
};
