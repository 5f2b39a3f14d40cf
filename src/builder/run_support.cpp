/*
 * Helpers shared by the progress window's step machine: a test that no timer but the caller runs,
 * the gauge's percent, one write batch per run, the designer's windows put back, and the files a
 * run writes and reads. Album paths start from Edit3's folder and stop at a link; data names come
 * from Form1's program folder.
 */
#include "builder/run_support.h"

#include "builder/tform33.h"
#include "design/file_copy.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/contained_path.h"
#include "platform/core/file_mask.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/held_folder.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <algorithm>

// The owner is skipped so its own state never counts: when Timer3 ends a list it enables Timer1
// first, so this returns false and that step copies nothing.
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
    // Truncated percent: 695 of 2780 gives 25, and 2779 of 2780 gives 99.96, shown as 99.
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
    // Edit3 is joined as plain text, so relative starts with a separator, as in "\data\a.txt"; a
    // non-empty link name stops the write before any path is returned.
    const QString path = window.Edit3->text() + relative;
    const QString link = linkOnTheWay(window.Edit3->text(), path);
    if (!link.isEmpty())
        throw PlatformError(
            QStringLiteral("无法写入文件“%1”：相册目录中的“%2”是一个链接，生成相册时不经过链接写入文件。")
                .arg(nativePath(path), link));
    return nativePath(path);
}

QStringList dataFileNames(const QString& mask)
{
    const FileMask matching(mask);
    HeldFolder program(Form1->Edit4->text());
    QStringList names;
    for (const QByteArray& bytes : program.fileNamesIn({QStringLiteral("data")})) {
        const QString name = fileNameText(bytes);
        if (matching.matches(shownPath(name)))
            names.append(name);
    }
    // Case-blind order first, exact order on ties, so "A.txt" always precedes "a.txt" and the
    // comparison stays strict.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

int boundedCount(const IniFile& ini, int count, const QStringList& sections)
{
    // A count up to this many is taken as it stands, whatever the file holds: a design may count
    // pages whose keys it never wrote, which cost only empty ticks.
    constexpr qsizetype kAlwaysTaken = 1000;
    qsizetype keys = 0;
    for (const QString& section : sections)
        keys += ini.readSection(section).size();
    const qsizetype bound = qMax(keys, kAlwaysTaken);
    // With 1,200 keys in the sections, a count of 5,000 becomes 1,200; a count of 800 is kept even
    // with no keys.
    return count > bound ? int(bound) : count;
}

void makeDataList(TForm33& window, const QString& mask)
{
    window.DataList = dataFileNames(mask);
    QStringList shown;
    for (const QString& name : std::as_const(window.DataList))
        shown.append(shownPath(name));
    window.Memo1->setLines(shown);
}
