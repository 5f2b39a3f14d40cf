#include "forms/tform5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : Form(QStringLiteral("Form5"), QStringLiteral("窗体设置"))
{
    Edit31 = new Edit(this);
    Edit31->setObjectName(QStringLiteral("Edit31"));
    Edit31->hide();
}
