/*
 * Builds the controls of the window settings dialogs. Each helper creates a control as a child of
 * parent, names it through named, sets its caption or hint and its bounds, and returns it to the
 * caller. Heights are fixed per kind: 21 for edits and drop-down lists, 17 for check boxes and
 * radio buttons, 25 for buttons, and 57 x 21 for swatches. Only group boxes take whole bounds.
 */
#include "forms/settings_dialog_parts.h"

#include "platform/controls/xp_frame.h"

namespace dialogparts {

void describeDialogWindow(Form* window, int clientWidth, int clientHeight)
{
    window->setBorderStyle(Form::BorderNone);
    window->setFormStyle(Form::StayOnTop);
    window->resize(clientWidth, clientHeight);
    FontDef font;
    // Only the height is set on a default FontDef, and it is given negative, as splashart::font
    // does for a pixel height.
    font.height = -13;
    // The qualified call goes straight to QWidget::setFont and skips any setFont that Form
    // declares, so the window's own font is set and its children inherit it.
    window->QWidget::setFont(font.toQFont());
    // The frame is parented to the window, which owns and deletes it; no pointer to it is kept.
    new XpFrame(window);
}

Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    Label* l = named(new Label(parent), name);
    l->setCaption(caption);
    l->setTransparent(true);
    l->move(left, top);
    return l;
}

Edit* edit(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width)
{
    Edit* e = named(new Edit(parent), name);
    e->setHint(hint);
    e->setBounds(left, top, width, 21);
    return e;
}

CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left, int top,
                   int width)
{
    CheckBox* box = named(new CheckBox(parent), name);
    box->setCaption(caption);
    box->setHint(hint);
    box->setBounds(left, top, width, 17);
    return box;
}

RadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width)
{
    RadioButton* radio = named(new RadioButton(parent), name);
    radio->setCaption(caption);
    radio->setHint(hint);
    radio->setBounds(left, top, width, 17);
    return radio;
}

Button* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width)
{
    Button* b = named(new Button(parent), name);
    b->setCaption(caption);
    b->setBounds(left, top, width, 25);
    return b;
}

ComboBox* dropDownList(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                       int top, int width)
{
    ComboBox* list = named(new ComboBox(parent), name);
    list->setStyle(ComboBox::DropDownList);
    list->setItems(items);
    list->setHint(hint);
    list->setBounds(left, top, width, 21);
    return list;
}

GroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds)
{
    GroupBox* box = named(new GroupBox(parent), name);
    box->setCaption(caption);
    box->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return box;
}

Shape* swatch(QWidget* parent, const QString& name, const QString& hint, int left, int top)
{
    Shape* s = named(new Shape(parent), name);
    s->setHint(hint);
    // The swatch is 57 x 21, the size of a default-width edit, and the hand cursor marks it as
    // something to press.
    s->setBounds(left, top, 57, 21);
    s->setCursorId(cursors::HandPoint);
    return s;
}

}  // namespace dialogparts
