/*
 * Defines the "控制栏" window, whose constructor only passes its name and caption.
 */
#include "forms/tform38.h"

TForm38* Form38 = nullptr;

TForm38::TForm38() : Form(QStringLiteral("Form38"), QStringLiteral("控制栏"))
{
}
