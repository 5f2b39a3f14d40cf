#include "forms/tform22.h"

TForm22* Form22 = nullptr;

TForm22::TForm22() : Form(QStringLiteral("Form22"), QStringLiteral("小图像浏览器"))
{
    setBorderStyle(BorderNone);
    resize(138, 150);
    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(0, 0, 138, 150);
}
