/*
 * Gives each control its default size and sends the toolkit's clicked signal to click(). The check
 * box and radio button also call click() when setChecked changes their state from code.
 */
#include "platform/controls/buttons.h"

Button::Button(QWidget* parent) : VclControl<QPushButton>(parent)
{
    resize(75, 25);
    QObject::connect(this, &QPushButton::clicked, this, [this] { click(); });
}

CheckBox::CheckBox(QWidget* parent) : VclControl<QCheckBox>(parent)
{
    resize(97, 17);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { click(); });
}

void CheckBox::setChecked(bool on)
{
    // An unchanged state returns early, so click() does not run for a call that changes nothing.
    if (on == isChecked())
        return;
    QCheckBox::setChecked(on);
    click();
}

RadioButton::RadioButton(QWidget* parent) : VclControl<QRadioButton>(parent)
{
    resize(113, 17);
    QObject::connect(this, &QRadioButton::clicked, this, [this] { click(); });
}

void RadioButton::setChecked(bool on)
{
    if (on == isChecked())
        return;
    QRadioButton::setChecked(on);
    // Unlike the check box, unchecking a radio button from code calls no click().
    if (on)
        click();
}
