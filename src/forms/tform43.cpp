/*
 * Creates the empty window "Form43" with the caption "批量重命名".
 */
#include "forms/tform43.h"

TForm43* Form43 = nullptr;

TForm43::TForm43() : Form(QStringLiteral("Form43"), QStringLiteral("批量重命名"))
{
}
