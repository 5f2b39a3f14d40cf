#include "forms/tform5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : Form(QStringLiteral("Form5"), QStringLiteral("窗体设置"))
{
}
