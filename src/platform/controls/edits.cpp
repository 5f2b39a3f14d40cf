/*
 * Edit passes every text change to onChange. Memo keeps its whole look in fields, and each setter
 * stores a value and calls applyLook, which pushes all of them to the QTextEdit at once. Alignment
 * lives in the text blocks rather than in the widget, so setText sets it again after replacing the
 * text.
 */
#include "platform/controls/edits.h"

#include "platform/vcl_color.h"

Edit::Edit(QWidget* parent) : VclControl<QLineEdit>(parent)
{
    resize(121, 21);
    // textChanged also fires when the program sets the text, so onChange runs then too.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            runGuarded(onChange);
    });
}

// color_ is set here because applyLook in the body reads it.
Memo::Memo(QWidget* parent) : VclControl<QTextEdit>(parent), color_(vclcolors::Window)
{
    resize(185, 89);
    setAcceptRichText(false);
    QObject::connect(this, &QTextEdit::textChanged, this, [this] {
        if (onChange)
            runGuarded(onChange);
    });
    // Applied at once, so the defaults (no scroll bars, wrapping, border, window colour) show from
    // the start.
    applyLook();
}

QStringList Memo::lines() const
{
    const QString text = toPlainText();
    // Empty text gives no lines rather than one empty line; "a\n" gives "a" and "".
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList& lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

void Memo::setText(const QString& text)
{
    // setPlainText replaces the blocks and loses their alignment, hence setAlignment right after.
    setPlainText(text);
    setAlignment(alignment_);
}

void Memo::setAlignment(Alignment a)
{
    alignment_ = a;
    // Any value other than Center or Right aligns left.
    const Qt::Alignment qa = a == Alignment::Center  ? Qt::AlignHCenter
                             : a == Alignment::Right ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(qa);
    // Merging over the whole document changes only alignment and leaves the blocks' other
    // formatting as it was.
    cursor.mergeBlockFormat(format);
}

void Memo::setScrollBars(ScrollBars s)
{
    scrollBars_ = s;
    applyLook();
}

void Memo::setWordWrap(bool on)
{
    wordWrap_ = on;
    applyLook();
}

void Memo::setColor(int c)
{
    color_ = c;
    applyLook();
}

void Memo::setFont(const FontDef& f)
{
    font_ = f;
    applyLook();
}

void Memo::setBorder(bool on)
{
    border_ = on;
    applyLook();
}

void Memo::applyLook()
{
    setHorizontalScrollBarPolicy(scrollBars_ == Horizontal || scrollBars_ == Both ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBars_ == Vertical || scrollBars_ == Both ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, vclColor(color_));
    pal.setColor(QPalette::Text, vclColor(font_.color));
    setPalette(pal);
    // Qualified because Memo::setFont, which takes a FontDef, hides QWidget's overload.
    QTextEdit::setFont(font_.toQFont());
}
