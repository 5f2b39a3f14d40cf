#include "forms/tform14.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : Form(QStringLiteral("Form14"), QStringLiteral("关于窗体"))
{
}
