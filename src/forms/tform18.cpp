#include "forms/tform18.h"

TForm18* Form18 = nullptr;

TForm18::TForm18() : Form(QStringLiteral("Form18"), QStringLiteral("背景音乐"))
{
    Edit1 = new Edit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
}
