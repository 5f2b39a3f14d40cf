#include "forms/tform4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : Form(QStringLiteral("Form4"), QStringLiteral("一般设置"))
{
}
