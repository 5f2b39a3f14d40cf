#include "forms/tform49.h"

TForm49* Form49 = nullptr;

TForm49::TForm49() : Form(QStringLiteral("Form49"), QStringLiteral("简易教程"))
{
}
