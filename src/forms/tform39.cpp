#include "forms/tform39.h"

TForm39* Form39 = nullptr;

TForm39::TForm39() : Form(QStringLiteral("Form39"), QStringLiteral("音乐控制条"))
{
}
