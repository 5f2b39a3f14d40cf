/*
 * Creates the empty window "Form40" with the caption "歌曲名称".
 */
#include "forms/tform40.h"

TForm40* Form40 = nullptr;

TForm40::TForm40() : Form(QStringLiteral("Form40"), QStringLiteral("歌曲名称"))
{
}
