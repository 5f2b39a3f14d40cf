#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/timer.h"

#include <QStringList>

// The batch rename "批量重命名" of the picture manager: every picture of the manager's folder
// gets a fixed name, a running number and its own extension, one file per timer tick.
class TForm43 : public Form {
public:
    TForm43();

    Label* Label1;       // 固定名称：
    Edit* Edit1;         // the fixed name
    Label* Label2;       // 名称后增加的起始数字：
    Edit* Edit2;         // the first running number
    Button* XP_Button1;  // 重命名
    ProgressBar* FlatProgressBar1;
    Timer* Timer1;  // one file per tick

    void XP_Button1Click();
    void Timer1Timer();
    void FormClose(CloseAction& action);

    // The files of the run that kept their names, each with the reason, reported when the run
    // ends.
    QStringList NotRenamed;
};

extern TForm43* Form43;
