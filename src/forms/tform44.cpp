/*
 * Creates the empty window "Form44" with the caption "图片路径".
 */
#include "forms/tform44.h"

TForm44* Form44 = nullptr;

TForm44::TForm44() : Form(QStringLiteral("Form44"), QStringLiteral("图片路径"))
{
}
