#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/font_def.h"

#include <QRect>
#include <QSize>

#include <optional>

// The controls of the windows as their window descriptions make them: each named, placed and
// with its caption or hint. What a window sets beyond these it sets at the call.
namespace formparts {

template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// "宋体" of height -13, the font most dialogs give themselves.
FontDef dialogFont();

struct XpDialogLook {
    bool stayOnTop = true;
    // The window's font; without one the window keeps the desktop's.
    std::optional<FontDef> font = std::nullopt;
};

// A borderless dialog with the frame that draws its caption bar, sized (or placed and sized)
// first and given its font, so that the frame made last covers it behind every control made
// after it.
void describeXpDialog(Form* window, const QSize& clientSize, const XpDialogLook& look = {});
void describeXpDialog(Form* window, const QRect& bounds, const XpDialogLook& look = {});

Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top);
Label* transparentLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top);
Edit* edit(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width = 57,
           int height = 21);
CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left, int top,
                   int width = 160, int height = 17);
RadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width = 160, int height = 17);
Button* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width = 75,
               int height = 25);
SpeedButton* speedButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left,
                         int top, int width, int height);
// A drop-down that also takes typed text.
ComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                   int top, int width, int height = 21);
// A drop-down whose items alone can be chosen.
ComboBox* dropDownList(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int left,
                       int top, int width, int height = 21);
GroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds);
// A page's group box, filling its page.
GroupBox* pageGroupBox(TabSheet* page, const QString& name, const QString& caption);
// A colour swatch that opens the colour dialog when pressed.
Shape* swatch(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width = 57,
              int height = 21);

}  // namespace formparts
