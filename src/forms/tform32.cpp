#include "forms/tform32.h"

TForm32* Form32 = nullptr;

TForm32::TForm32() : Form(QStringLiteral("Form32"), QStringLiteral("Morphalux-连接向导"))
{
}
