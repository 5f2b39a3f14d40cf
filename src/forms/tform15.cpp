#include "forms/tform15.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Form(QStringLiteral("Form15"), QStringLiteral("系统设置窗体"))
{
}
