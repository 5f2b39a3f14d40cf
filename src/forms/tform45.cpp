/*
 * Creates the empty window "Form45" with the caption "歌词制作".
 */
#include "forms/tform45.h"

TForm45* Form45 = nullptr;

TForm45::TForm45() : Form(QStringLiteral("Form45"), QStringLiteral("歌词制作"))
{
}
