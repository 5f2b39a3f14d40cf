/*
 * Defines the global Form24 pointer and an otherwise empty constructor.
 */
#include "forms/tform24.h"

TForm24* Form24 = nullptr;

TForm24::TForm24() : Form(QStringLiteral("Form24"), QStringLiteral("快捷控件设置"))
{
}
