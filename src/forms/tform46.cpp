/*
 * Creates the empty window "Form46" with the caption "歌词显示条".
 */
#include "forms/tform46.h"

TForm46* Form46 = nullptr;

TForm46::TForm46() : Form(QStringLiteral("Form46"), QStringLiteral("歌词显示条"))
{
}
