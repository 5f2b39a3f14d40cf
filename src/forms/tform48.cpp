#include "forms/tform48.h"

TForm48* Form48 = nullptr;

TForm48::TForm48() : Form(QStringLiteral("Form48"), QStringLiteral("保存路径为："))
{
}
