/*
 * Defines the global Form12 pointer and an "关于..." form whose constructor sets only its name and
 * caption.
 */
#include "forms/tform12.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : Form(QStringLiteral("Form12"), QStringLiteral("关于..."))
{
}
