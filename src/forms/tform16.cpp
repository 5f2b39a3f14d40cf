#include "forms/tform16.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() : Form(QStringLiteral("Form16"), QStringLiteral("共享文本设置"))
{
}
