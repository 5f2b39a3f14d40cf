/*
 * Creates the empty window "Form47" with the caption "图片格式转换".
 */
#include "forms/tform47.h"

TForm47* Form47 = nullptr;

TForm47::TForm47() : Form(QStringLiteral("Form47"), QStringLiteral("图片格式转换"))
{
}
