#include "builder/run_support.h"

#include "designer/file_copy.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform33.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

bool othersIdle(const TForm33& window, const Timer* owner)
{
    for (const Timer* timer : {window.Timer1, window.Timer2, window.Timer3, window.Timer4, window.Timer5,
                               window.Timer6, window.Timer7}) {
        if (timer != owner && timer->enabled())
            return false;
    }
    return true;
}

void updateGauge(TForm33& window)
{
    const double done = double(window.ProgressBar2->position()) / double(window.ProgressBar2->max()) * 100.0;
    window.FlatGauge1->setPosition(int(done));
}

void giveDesignerItsWindowsBack()
{
    if (Form6->top() == -5)
        Form6->setTop(-63);
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form7->showForm();
    Form6->showForm();
    Form14->setEnabled(true);
    Form15->setEnabled(true);
}

int workingCdFlag()
{
    return IniFile(workingInterfacePath()).readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false) ? 1 : 0;
}

QString playerFileName(const QString& albumName)
{
    return albumName + QStringLiteral(".exe");
}
