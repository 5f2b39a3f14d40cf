#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

// The controls of the window settings dialogs as their window descriptions make them: each
// named, placed and with its caption or hint.
namespace dialogparts {

template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// A borderless dialog on top of everything, with the frame that draws its caption bar.
void describeDialogWindow(Form* window, int clientWidth, int clientHeight);

Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top);
Edit* edit(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width = 57);
CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                   int top, int width = 160);
RadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width = 160);
Button* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width = 75);
ComboBox* dropDownList(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                       int top, int width);
GroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds);
// A colour swatch that opens the colour dialog when pressed.
Shape* swatch(QWidget* parent, const QString& name, const QString& hint, int left, int top);

}  // namespace dialogparts
