#include "forms/tform8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : Form(QStringLiteral("Form8"), QStringLiteral("连接设置窗体"))
{
}
