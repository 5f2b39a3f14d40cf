#include "forms/tform7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : Form(QStringLiteral("Form7"), QStringLiteral("控件窗体"))
{
}
