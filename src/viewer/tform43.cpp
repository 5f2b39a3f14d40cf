/*
 * Builds the batch-rename dialog: an edit for the fixed name, preset to Pic, and one for the first
 * running number, preset to 1. It adds the rename button, a progress bar from 0 to 100 and a
 * stopped 1 ms timer. The button, the timer and closing go to XP_Button1Click, Timer1Timer and
 * FormClose.
 */
#include "viewer/tform43.h"

#include "forms/form_parts.h"

TForm43* Form43 = nullptr;

using namespace formparts;

TForm43::TForm43() : Form(QStringLiteral("Form43"), QStringLiteral("批量重命名"))
{
    describeXpDialog(this, QSize(442, 201));

    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("固定名称："), 32, 72);
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->setBounds(104, 69, 57, 19);
    Edit1->setText(QStringLiteral("Pic"));
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("名称后增加的起始数字："), 32, 104);
    Edit2 = named(new Edit(this), QStringLiteral("Edit2"));
    Edit2->setBounds(176, 101, 57, 19);
    Edit2->setText(QStringLiteral("1"));
    XP_Button1 = button(this, QStringLiteral("XP_Button1"), QStringLiteral("重命名"), 312, 64, 75, 57);
    FlatProgressBar1 = named(new ProgressBar(this), QStringLiteral("FlatProgressBar1"));
    FlatProgressBar1->setBounds(32, 144, 372, 25);
    FlatProgressBar1->setMax(100);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    // Built stopped; once enabled, the 1 ms interval lets ticks follow each other as fast as the
    // event loop allows.
    Timer1->setEnabled(false);

    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
