/*
 * Builds the described controls: each helper creates one under its parent, names it with named,
 * sets its caption or hint and its bounds, and returns it for the caller to finish. Check boxes,
 * radio buttons and speed buttons share captioned, and both combo kinds share list, differing only
 * in style. describeXpDialog runs beginDialog, then the size or bounds, then finishDialog, which
 * sets the font and adds the frame last.
 */
#include "forms/form_parts.h"

#include "platform/xp_frame.h"

#include <QVBoxLayout>

namespace formparts {

namespace {

void beginDialog(Form* window, const XpDialogLook& look)
{
    window->setBorderStyle(Form::BorderNone);
    // Stay-on-top is XpDialogLook's default; a look that clears it leaves the form style as it
    // was.
    if (look.stayOnTop)
        window->setFormStyle(Form::StayOnTop);
}

void finishDialog(Form* window, const XpDialogLook& look)
{
    // Called on the QWidget base, with the FontDef turned into a QFont.
    if (look.font)
        window->QWidget::setFont(look.font->toQFont());
    new XpFrame(window);
}

// The check boxes, radio buttons and speed buttons: a caption and a hint.
template <class T>
T* captioned(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left, int top,
             int width, int height)
{
    T* control = named(new T(parent), name);
    control->setCaption(caption);
    control->setHint(hint);
    // setBounds takes left, top, width and height, the same order the helpers take them in.
    control->setBounds(left, top, width, height);
    return control;
}

ComboBox* list(QWidget* parent, const QString& name, std::optional<ComboBox::Style> style, const QStringList& items,
               const QString& hint, const QRect& bounds)
{
    // Without a style the box is a DropDown, which also takes typed text; dropDownList passes
    // DropDownList.
    ComboBox* box = named(new ComboBox(parent, style.value_or(ComboBox::DropDown)), name);
    box->setItems(items);
    box->setHint(hint);
    box->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return box;
}

}  // namespace

FontDef dialogFont()
{
    FontDef font;
    // Only the height is set; every other field keeps FontDef's defaults.
    font.height = -13;
    return font;
}

void describeXpDialog(Form* window, const QSize& clientSize, const XpDialogLook& look)
{
    beginDialog(window, look);
    window->resize(clientSize);
    finishDialog(window, look);
}

void describeXpDialog(Form* window, const QRect& bounds, const XpDialogLook& look)
{
    beginDialog(window, look);
    // Unlike the size overload, this also places the window.
    window->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    finishDialog(window, look);
}

Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    Label* l = named(new Label(parent), name);
    l->setCaption(caption);
    // Only placed: the label's size is left as the Label sets it.
    l->move(left, top);
    return l;
}

Label* transparentLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    Label* l = named(new Label(parent), name);
    l->setCaption(caption);
    // Transparent, so the parent's background shows around the caption.
    l->setTransparent(true);
    l->move(left, top);
    return l;
}

Edit* edit(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width, int height)
{
    Edit* e = named(new Edit(parent), name);
    e->setHint(hint);
    e->setBounds(left, top, width, height);
    return e;
}

CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left, int top,
                   int width, int height)
{
    return captioned<CheckBox>(parent, name, caption, hint, left, top, width, height);
}

RadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width, int height)
{
    return captioned<RadioButton>(parent, name, caption, hint, left, top, width, height);
}

Button* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    Button* b = named(new Button(parent), name);
    b->setCaption(caption);
    b->setBounds(left, top, width, height);
    return b;
}

SpeedButton* speedButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width, int height)
{
    return captioned<SpeedButton>(parent, name, caption, hint, left, top, width, height);
}

ComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                   int top, int width, int height)
{
    // Passes no style, so list falls back to DropDown.
    return list(parent, name, std::nullopt, items, hint, QRect(left, top, width, height));
}

ComboBox* dropDownList(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                       int top, int width, int height)
{
    return list(parent, name, ComboBox::DropDownList, items, hint, QRect(left, top, width, height));
}

GroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds)
{
    GroupBox* box = named(new GroupBox(parent), name);
    box->setCaption(caption);
    box->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return box;
}

GroupBox* pageGroupBox(TabSheet* page, const QString& name, const QString& caption)
{
    GroupBox* box = named(new GroupBox(page), name);
    box->setCaption(caption);
    // A margin-free layout on the page stretches the box over it and keeps it filling the page
    // when the page resizes.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(box);
    return box;
}

Shape* swatch(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width, int height)
{
    Shape* s = named(new Shape(parent), name);
    s->setHint(hint);
    s->setBounds(left, top, width, height);
    // The hand cursor marks the swatch as something to press.
    s->setCursorId(cursors::HandPoint);
    return s;
}

}  // namespace formparts
