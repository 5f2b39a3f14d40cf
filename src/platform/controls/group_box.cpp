/*
 * Sizes a new group box and fills its background with a chosen colour through the palette's window
 * role.
 */
#include "platform/controls/group_box.h"

#include "platform/vcl_color.h"

GroupBox::GroupBox(QWidget* parent) : VclControl<QGroupBox>(parent)
{
    resize(185, 105);
}

void GroupBox::setColor(int c)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vclColor(c));
    setPalette(colours);
    setAutoFillBackground(true);
}
