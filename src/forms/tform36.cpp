#include "forms/tform36.h"

TForm36* Form36 = nullptr;

TForm36::TForm36() : Form(QStringLiteral("Form36"), QStringLiteral("新建"))
{
}
