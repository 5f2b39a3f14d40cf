#include "forms/tform11.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() : Form(QStringLiteral("Form11"), QStringLiteral("介面转换"))
{
}
