#include "forms/tform31.h"

TForm31* Form31 = nullptr;

TForm31::TForm31() : Form(QStringLiteral("Form31"), QStringLiteral("数据转换："))
{
}
