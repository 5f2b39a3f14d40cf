#include "forms/tform23.h"

TForm23* Form23 = nullptr;

TForm23::TForm23() : Form(QStringLiteral("Form23"), QStringLiteral("图像浏览器设置"))
{
}
