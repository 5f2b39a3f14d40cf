#include "forms/tform18.h"

TForm18* Form18 = nullptr;

TForm18::TForm18() : Form(QStringLiteral("Form18"), QStringLiteral("背景音乐"))
{
}
