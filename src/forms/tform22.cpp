#include "forms/tform22.h"

TForm22* Form22 = nullptr;

TForm22::TForm22() : Form(QStringLiteral("Form22"), QStringLiteral("小图像浏览器"))
{
}
