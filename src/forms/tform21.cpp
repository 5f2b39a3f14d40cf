#include "forms/tform21.h"

TForm21* Form21 = nullptr;

TForm21::TForm21() : Form(QStringLiteral("Form21"), QStringLiteral("页数设置框"))
{
}
