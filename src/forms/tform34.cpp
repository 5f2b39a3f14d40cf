#include "forms/tform34.h"

TForm34* Form34 = nullptr;

TForm34::TForm34() : Form(QStringLiteral("Form34"), QStringLiteral("请选择保存路径："))
{
}
