#include "platform/controls/group_box.h"

GroupBox::GroupBox(QWidget* parent) : VclControl<QGroupBox>(parent)
{
    resize(185, 105);
}
