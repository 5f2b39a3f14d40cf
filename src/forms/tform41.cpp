/*
 * Creates the empty window "Form41" with the caption "帮助说明".
 */
#include "forms/tform41.h"

TForm41* Form41 = nullptr;

TForm41::TForm41() : Form(QStringLiteral("Form41"), QStringLiteral("帮助说明"))
{
}
