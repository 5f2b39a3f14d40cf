/*
 * Defines the "文件处理中..." window, whose constructor only passes its name and caption.
 */
#include "forms/tform33.h"

TForm33* Form33 = nullptr;

TForm33::TForm33() : Form(QStringLiteral("Form33"), QStringLiteral("文件处理中..."))
{
}
