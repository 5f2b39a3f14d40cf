/*
 * Defines the global Form26 pointer and an otherwise empty constructor.
 */
#include "forms/tform26.h"

TForm26* Form26 = nullptr;

TForm26::TForm26() : Form(QStringLiteral("Form26"), QStringLiteral("全屏设置："))
{
}
