// The copier of the progress window: every walker names a file relative to the program folder;
// the copier brings it to the same place under the album folder, creating the folders on the
// way, and gives the tick back to the walker that asked. Here too a run starts and stops.
//
// The album stays inside its folders: both folders are held open for the run and every file is
// read and written from their handles, one name at a time, following no link, so that a folder
// swapped for a link while the run goes on cannot send a read or a write elsewhere. A file of the
// design reached through a link, or that is no regular file, is left out and named at the end; a
// link in the album folder where the album writes stops the run with a message that names it.
//
// The copies reach the disk together at the end of the run: waiting for the disk once for the
// whole album instead of twice for each of its thousands of files keeps the run fast, and the
// album is whole on the disk before the run says it is done.
#include "builder/run_support.h"

#include "builder/tform33.h"
#include "builder/tform34.h"
#include "design/copy_failure.h"
#include "design/file_copy.h"
#include "forms/tform1.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/held_folder.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <optional>

namespace {

// Folders are made for paths up to 20 levels deep.
constexpr int kDeepestFolderDepth = 20;

// A path of the design names a file of the program folder only when it begins with a backslash
// and never climbs out with "..": anything else would be copied to a place outside the album
// folder.
std::optional<QStringList> namesInProgramFolder(const QString& relative)
{
    if (!relative.startsWith(QLatin1Char('\\')) && !relative.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return HeldFolder::namesOf(relative);
}

void leaveOut(TForm33& w, const QString& relative, const QString& why)
{
    const QString item = QStringLiteral("%1（%2）").arg(shownPath(relative), why);
    if (!w.LeftOut.contains(item))
        w.LeftOut.append(item);
}

// Why a file of the design found there is not copied; empty when it is copied.
QString whyLeftOut(const HeldPlace& place)
{
    switch (place.state) {
    case HeldPlace::ThroughLink:
        return QStringLiteral("要经过链接“%1”才能读到").arg(place.link);
    case HeldPlace::NotAFile:
        return QStringLiteral("不是普通文件");
    case HeldPlace::TooLong:
        return QStringLiteral("路径超过%1字节").arg(PATH_MAX);
    default:
        return {};
    }
}

// The place in the album folder of the file being copied. The folders on the way are made for
// a depth of 2 to 20; a link on the way, a folder that cannot be made and a missing one stop the
// run with a message that names the file.
HeldPlace albumPlace(TForm33& w, const QStringList& names, const QString& target)
{
    const bool makeFolders = w.CopyDepth >= 2 && w.CopyDepth <= kDeepestFolderDepth;
    HeldPlace place = w.HeldAlbum->placeFor(names, makeFolders);
    switch (place.state) {
    case HeldPlace::Found:
        if (::faccessat(place.folder.get(), ".", W_OK, AT_EACCESS) != 0 && errno == EACCES)
            throw PlatformError(QStringLiteral("无法建立文件“%1”：它所在的文件夹不能写入。").arg(target));
        return place;
    case HeldPlace::ThroughLink:
        throw PlatformError(
            QStringLiteral("无法写入文件“%1”：相册目录中的“%2”是一个链接，生成相册时不经过链接写入文件。")
                .arg(target, w.HeldAlbum->path() + u'/' + place.link));
    case HeldPlace::TooLong:
        throw PlatformError(QStringLiteral("无法建立文件“%1”：路径超过%2字节。").arg(target).arg(PATH_MAX));
    case HeldPlace::Failed:
        throw PlatformError(
            QStringLiteral("无法建立文件“%1”：它所在的文件夹不能建立（%2）。").arg(target, errnoReason(place.error)));
    default:
        throw PlatformError(QStringLiteral("无法建立文件“%1”：它所在的文件夹不存在。").arg(target));
    }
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
    const QString relative = owner == Timer7 && !DataEntry.isEmpty() ? DataEntry : Edit4->text();
    DataEntry.clear();
    CopyRelative = relative;
    const std::optional<QStringList> names = namesInProgramFolder(relative);
    if (!names || !HeldProgram) {
        owner->setEnabled(true);
        return;
    }
    const HeldPlace found = HeldProgram->openFile(*names, CopySource);
    if (!found.found()) {
        if (const QString why = whyLeftOut(found); !why.isEmpty())
            leaveOut(*this, relative, why);
        else if (found.state == HeldPlace::Failed)
            throw PlatformError(QStringLiteral("无法读取文件“%1”：%2。")
                                    .arg(HeldProgram->path() + u'/' + found.shown, errnoReason(found.error)));
        owner->setEnabled(true);
        return;
    }
    const QString shown = shownPath(relative);
    Edit1->setText(Form1->Edit4->text() + relative);
    Edit2->setText(Edit3->text() + relative);
    Label1->setCaption(shown);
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
    // A failing copy ends here with its message; no timer is enabled any more, so the run stops
    // with the window open.
    const FileHandle source = std::move(CopySource);
    const QStringList names = namesInProgramFolder(CopyRelative).value_or(QStringList());
    const QString below = shownPath(names.join(u'/'));
    const HeldPlace place = albumPlace(*this, names, HeldAlbum->path() + u'/' + below);
    throwUnlessCopied(
        HeldAlbum->copyInto(source.get(), HeldProgram->path() + u'/' + below, place, Durability::FlushLater));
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
    LeftOut.clear();
    // The program folder's and the album folder's names are read once for the run.
    FolderNamesOfRun = std::make_unique<FolderNamesScope>();
    HeldProgram = std::make_unique<HeldFolder>(Form1->Edit4->text());
    HeldAlbum = std::make_unique<HeldFolder>(Edit3->text());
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
    CopySource = FileHandle();
    HeldProgram.reset();
    HeldAlbum.reset();
    FolderNamesOfRun.reset();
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
