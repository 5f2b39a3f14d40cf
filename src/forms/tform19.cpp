#include "forms/tform19.h"

TForm19* Form19 = nullptr;

TForm19::TForm19() : Form(QStringLiteral("Form19"), QStringLiteral("附件制作"))
{
}
