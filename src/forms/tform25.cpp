/*
 * Defines the global Form25 pointer and an otherwise empty constructor.
 */
#include "forms/tform25.h"

TForm25* Form25 = nullptr;

TForm25::TForm25() : Form(QStringLiteral("Form25"), QStringLiteral("其它设置："))
{
}
