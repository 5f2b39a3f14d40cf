#include "forms/tform37.h"

TForm37* Form37 = nullptr;

TForm37::TForm37() : Form(QStringLiteral("Form37"), QStringLiteral("图像浏览器"))
{
}
