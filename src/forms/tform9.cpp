#include "forms/tform9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() : Form(QStringLiteral("Form9"), QStringLiteral("框架设置窗体"))
{
}
