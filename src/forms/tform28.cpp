#include "forms/tform28.h"

TForm28* Form28 = nullptr;

TForm28::TForm28() : Form(QStringLiteral("Form28"), QStringLiteral("请选择文件路径："))
{
}
