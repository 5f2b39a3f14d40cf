// The copier of the progress window: every walker names a file relative to the program folder;
// the copier brings it to the same place under the album folder, creating the folders on the
// way, and gives the tick back to the walker that asked. Here too a run starts and stops.
//
// The album stays inside its folders: a file is copied only when its real path lies in the
// program folder (one reached through a link pointing out of it is left out and named at the
// end), and nothing is written through a link in the album folder.
//
// The copies reach the disk together at the end of the run: waiting for the disk once for the
// whole album instead of twice for each of its thousands of files keeps the run fast, and the
// album is whole on the disk before the run says it is done.
#include "builder/run_support.h"

#include "design/file_copy.h"
#include "forms/tform1.h"
#include "forms/tform33.h"
#include "forms/tform34.h"

#include "platform/core/contained_path.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <cerrno>

namespace {

// Folders are made for paths up to 20 levels deep.
constexpr int kDeepestFolderDepth = 20;

// A path of the design names a file of the program folder only when it begins with a backslash
// and never climbs out with "..": anything else would be copied to a place outside the album
// folder.
bool namesFileInProgramFolder(const QString& relative)
{
    if (!relative.startsWith(QLatin1Char('\\')) && !relative.startsWith(QLatin1Char('/')))
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = relative.split(separators, Qt::SkipEmptyParts);
    return !parts.contains(QStringLiteral(".."));
}

// Makes the folders of the file being copied. A folder that cannot be made shows as the copy's
// failure, with the reason it could not be made (0 when every folder is there); a link on the
// way is left for the copy to refuse.
int makeFoldersOnTheWay(const TForm33& w)
{
    if (w.CopyDepth < 2 || w.CopyDepth > kDeepestFolderDepth)
        return 0;
    const QStringList parts = w.Edit4->text().mid(1).split(QLatin1Char('\\'));
    QString folder = w.Edit3->text();
    for (int i = 0; i < w.CopyDepth - 1 && i < parts.size(); ++i) {
        folder += QLatin1Char('\\') + parts.at(i);
        if (!linkOnTheWay(w.Edit3->text(), folder).isEmpty())
            return 0;
        if (directoryExists(folder))
            continue;
        if (::mkdir(QFile::encodeName(nativePath(folder)).constData(), 0777) != 0)
            return errno;
        runWrites().add(folder);
    }
    return 0;
}

// The target's folder must be there and writable before the copy, so that its failure names
// the file; the copy itself then checks that the whole file arrived. The folder is resolved
// rather than the file, which is mostly not there yet and would be looked for in a listing.
void checkTargetFolder(const QString& target, int folderError)
{
    const QFileInfo folder(target.left(target.lastIndexOf(u'/')));
    if (!folder.isDir()) {
        // A folder that is missing, or in whose place a file stands, is said as before; any other
        // reason (a full disk) is the system's.
        throw PlatformError(folderError == 0 || folderError == ENOENT || folderError == EEXIST
                                ? QStringLiteral("无法建立文件“%1”：它所在的文件夹不存在。").arg(target)
                                : QStringLiteral("无法建立文件“%1”：它所在的文件夹不能建立（%2）。")
                                      .arg(target, errnoReason(folderError)));
    }
    if (!folder.isWritable())
        throw PlatformError(QStringLiteral("无法建立文件“%1”：它所在的文件夹不能写入。").arg(target));
}

void handBack(TForm33& w)
{
    const QString code3 = w.Label3->caption();
    const QString code4 = w.Label4->caption();
    static const QStringList listCodes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("13")};
    static const QStringList skinCodes = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                          QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    if (code3 == QLatin1String("0"))
        w.Timer1->setEnabled(true);
    else if ((code4 != QLatin1String("0") && listCodes.contains(code4))
             || (code4 == QLatin1String("0") && listCodes.contains(code3)))
        w.Timer3->setEnabled(true);
    else if (code4 == QLatin1String("10") && skinCodes.contains(code3))
        w.Timer4->setEnabled(true);
    else if (code3 == QLatin1String("10"))
        w.Timer5->setEnabled(true);
    else if (code3 == QLatin1String("11"))
        w.Timer6->setEnabled(true);
    else if (code3 == QLatin1String("12"))
        w.Timer7->setEnabled(true);
}

void resetRunState(TForm33& w)
{
    w.BuildStep = 0;
    w.WalkEntryIndex = 0;
    w.CopyDepth = 0;
    w.PageWalkRow = 0;
    w.PageWalkPass = 0;
    w.PageWalkNumber = 1;
    w.PageWalkKind = QStringLiteral("button");
}

// Says in the window that the run stopped before the album was whole: the player is named only
// at the end of a whole run.
void sayAlbumIncomplete(TForm33& w)
{
    w.setCaption(QStringLiteral("相册没有完成"));
    w.Animate1->setActive(false);
    w.Label1->setCaption(QStringLiteral("相册没有完成，也没有生成播放程序。"));
    w.Label2->setCaption(QStringLiteral("请按提示解决问题后，再生成一次相册。"));
}

}  // namespace

void TForm33::DispatchCopy(Timer* owner)
{
    const QString relative = Edit4->text();
    const QString source = Form1->Edit4->text() + relative;
    if (!namesFileInProgramFolder(relative) || !fileExists(source)) {
        owner->setEnabled(true);
        return;
    }
    if (!liesInside(Form1->Edit4->text(), source)) {
        if (!LeftOutside.contains(relative))
            LeftOutside.append(relative);
        owner->setEnabled(true);
        return;
    }
    Edit1->setText(source);
    Edit2->setText(Edit3->text() + relative);
    Label1->setCaption(relative);
    const QString fromTo = QStringLiteral("从\"%1\"到\"%2\"").arg(Form1->Edit4->text(), Edit3->text());
    Label2->setCaption(fromTo);
    Label2->setHint(fromTo);
    CopyPathRest = relative;
    CopyDepth = 0;
    Timer2->setEnabled(true);
}

void TForm33::Timer2Timer()
{
    // One backslash of the path per tick: the depth decides the folders to make.
    const qsizetype at = CopyPathRest.indexOf(QLatin1Char('\\'));
    if (at >= 0) {
        CopyDepth += 1;
        CopyPathRest.remove(at, 1);
        return;
    }
    Timer2->setEnabled(false);
    Button1Click();
}

void TForm33::Button1Click()
{
    ++copiesBegun;
    const int folderError = makeFoldersOnTheWay(*this);
    // A failing copy ends here with its message; no timer is enabled any more, so the run stops
    // with the window open.
    const QString target = albumPath(*this, Edit4->text());
    checkTargetFolder(target, folderError);
    CopyFileChecked(Edit1->text(), target, Durability::FlushLater);
    runWrites().add(target);
    handBack(*this);
}

void TForm33::FormActivate()
{
    // A run starts at the activation that follows the window's showing, not again when the
    // window comes back to the front during it.
    if (!runPending)
        return;
    runPending = false;
    resetRunState(*this);
    PageFileFound = 0;
    Edit5->setText(QStringLiteral("vask"));
    Label1->setCaption(QStringLiteral("待处理文件..."));
    Label2->setCaption(QStringLiteral("文件夹位置..."));
    Label2->setHint(QString());
    setCaption(QStringLiteral("文件处理中..."));
    Animate1->setActive(true);
    LeftOutside.clear();
    FlatGauge1->setPosition(0);
    BuildSourceIni = std::make_unique<IniFile>(workingInterfacePath());
    BuildCdAlbum = workingCdFlag();
    runWrites().add(Edit3->text());
    Timer1->setEnabled(true);
    pump->start();
}

void TForm33::FormClose()
{
    for (Timer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        timer->setEnabled(false);
    pump->stop();
    if (!runWrites().flush())
        services().reportError(QStringLiteral("相册的文件没有全部写入磁盘，请检查磁盘后重新生成相册。"));
    runPending = false;
    resetRunState(*this);
    Label3->setCaption(QStringLiteral("0"));
    Label4->setCaption(QStringLiteral("0"));
    ProgressBar1->setPosition(0);
    giveDesignerItsWindowsBack();
    Form34->closeForm();
}

bool TForm33::step()
{
    for (Timer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7}) {
        if (timer->enabled()) {
            timer->fire();
            // A tick that failed has said why and enabled no timer: the run stopped with the
            // window open (the end of a whole run closes it).
            if (othersIdle(*this, nullptr) && visible())
                sayAlbumIncomplete(*this);
            return true;
        }
    }
    return false;
}

bool TForm33::tick()
{
    const int copies = copiesBegun;
    QElapsedTimer slice;
    slice.start();
    while (step()) {
        if (copiesBegun != copies || slice.elapsed() >= StepPump::kSliceMs)
            return !othersIdle(*this, nullptr);
    }
    return false;
}
