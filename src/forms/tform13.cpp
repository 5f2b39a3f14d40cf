#include "forms/tform13.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() : Form(QStringLiteral("Form13"), QStringLiteral("结束窗体"))
{
}
