#include "builder/run_support.h"

#include "design/file_copy.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform33.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/contained_path.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

bool othersIdle(const TForm33& window, const Timer* owner)
{
    for (const Timer* timer :
         {window.Timer1, window.Timer2, window.Timer3, window.Timer4, window.Timer5, window.Timer6, window.Timer7}) {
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

FlushBatch& runWrites()
{
    static FlushBatch batch;
    return batch;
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
    return albumName;
}

QString desktopEntryFileName(const QString& albumName)
{
    return playerFileName(albumName) + QStringLiteral(".desktop");
}

QString albumPath(const TForm33& window, const QString& relative)
{
    const QString path = window.Edit3->text() + relative;
    const QString link = linkOnTheWay(window.Edit3->text(), path);
    if (!link.isEmpty())
        throw PlatformError(
            QStringLiteral("无法写入文件“%1”：相册目录中的“%2”是一个链接，生成相册时不经过链接写入文件。")
                .arg(nativePath(path), link));
    return nativePath(path);
}
