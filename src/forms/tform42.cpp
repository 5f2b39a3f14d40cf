/*
 * Creates the empty window "Form42" with the caption "图片管理".
 */
#include "forms/tform42.h"

TForm42* Form42 = nullptr;

TForm42::TForm42() : Form(QStringLiteral("Form42"), QStringLiteral("图片管理"))
{
}
