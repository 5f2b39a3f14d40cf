#include "forms/tform10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() : Form(QStringLiteral("Form10"), QStringLiteral("关联设置："))
{
}
