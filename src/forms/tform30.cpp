/*
 * Defines the "一般设置：" window, whose constructor only passes its name and caption to Form.
 */
#include "forms/tform30.h"

TForm30* Form30 = nullptr;

TForm30::TForm30() : Form(QStringLiteral("Form30"), QStringLiteral("一般设置："))
{
}
