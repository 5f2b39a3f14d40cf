#include "forms/tform17.h"

TForm17* Form17 = nullptr;

TForm17::TForm17() : Form(QStringLiteral("Form17"), QStringLiteral("请输入您的文本内容："))
{
}
