/*
 * Builds the "Morphalux-连接向导" window holding only Label9, which stays hidden and empty.
 */
#include "forms/tform32.h"

TForm32* Form32 = nullptr;

TForm32::TForm32() : Form(QStringLiteral("Form32"), QStringLiteral("Morphalux-连接向导"))
{
    Label9 = new Label(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setCaption(QString());
    Label9->hide();
}
