#include "forms/tform29.h"

TForm29* Form29 = nullptr;

TForm29::TForm29() : Form(QStringLiteral("Form29"), QStringLiteral("框架"))
{
}
