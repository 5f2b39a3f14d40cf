#include "forms/tform6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : Form(QStringLiteral("Form6"), QStringLiteral("Quellmark---MorphaluxXP  V3.05"))
{
}
