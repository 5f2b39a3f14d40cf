// The master of the progress window: one step per tick, 1 to 2780. It names the fixed files of
// the album, hands lists, skins, page files and the data folder to their walkers, gives the
// player its name and ends the run.
#include "builder/album_entry.h"
#include "builder/album_toolkit.h"
#include "builder/run_support.h"

#include "builder/tform33.h"
#include "builder/tform34.h"
#include "design/file_copy.h"
#include "forms/tform1.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/wait_beside.h"
#include "platform/services.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The six skins of the interface switch. A skin takes two steps: its file is copied at the
// first, walked at the second. Without a visible switch element the master jumps past the skin;
// a CD skin is not walked, and the master goes straight on to the next skin's first step.
struct SkinSteps {
    int copyStep;
    int walkStep;
    int noSwitchStep;
    int cdSkinStep;
    const char* code;  // in Label3 while the skin is walked
    int returnStep;    // where the master goes on after the walk
};

constexpr SkinSteps kSkins[6] = {
    {375, 376, 740, 746, "4", 745},      {746, 747, 1190, 1200, "5", 1199},   {1200, 1201, 1570, 1573, "6", 1572},
    {1573, 1574, 1940, 1946, "7", 1945}, {1946, 1947, 2315, 2319, "8", 2318}, {2319, 2320, 2690, 2753, "9", 2691},
};

bool anySwitchVisible(const IniFile& ini)
{
    for (const char* section : {"shell", "shellforpic", "shellforlabel"}) {
        if (ini.readString(QLatin1String(section), QStringLiteral("visible"), QString()) == QLatin1String("true"))
            return true;
    }
    return false;
}

QString skinValue(const IniFile& ini, int skin)
{
    return ini.readString(QStringLiteral("shell"), QStringLiteral("skins%1").arg(skin), QString());
}

void reopenWorkingFile(TForm33& w)
{
    w.BuildSourceIni = std::make_unique<IniFile>(workingInterfacePath());
}

void skinCopyStep(TForm33& w, int skin, const SkinSteps& steps)
{
    reopenWorkingFile(w);
    if (!anySwitchVisible(*w.BuildSourceIni)) {
        w.BuildStep = steps.noSwitchStep;
        return;
    }
    const QString value = skinValue(*w.BuildSourceIni, skin);
    if (fileExists(Form1->Edit1->text() + value))
        w.Edit4->setText(value);
}

void skinWalkStep(TForm33& w, int skin, const SkinSteps& steps)
{
    const QString file = Form1->Edit1->text() + skinValue(*w.BuildSourceIni, skin);
    if (!anySwitchVisible(*w.BuildSourceIni) || !fileExists(file))
        return;
    w.BuildSourceIni = std::make_unique<IniFile>(file);
    w.BuildCdAlbum = w.BuildSourceIni->readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false) ? 1 : 0;
    if (w.BuildCdAlbum == 1) {
        // A CD skin names whole paths: only its file belongs to the album.
        reopenWorkingFile(w);
        w.BuildCdAlbum = workingCdFlag();
        w.BuildStep = steps.cdSkinStep;
        return;
    }
    w.Timer1->setEnabled(false);
    w.Timer2->setEnabled(false);
    w.Label4->setCaption(QStringLiteral("10"));
    w.Label3->setCaption(QLatin1String(steps.code));
    w.BuildStep = 0;
    w.Timer4->setEnabled(true);
}

void runSkinSteps(TForm33& w)
{
    for (int k = 0; k < 6; ++k) {
        if (w.BuildStep == kSkins[k].copyStep)
            skinCopyStep(w, k + 1, kSkins[k]);
        if (w.BuildStep == kSkins[k].walkStep)
            skinWalkStep(w, k + 1, kSkins[k]);
    }
}

QString playerName()
{
    return playerFileName(Form34->Edit1->text());
}

// The player is started as a program: whatever can read it can run it. So is its desktop entry,
// which file managers start only when it may be run.
void makeRunnable(const QString& player)
{
    QFile file(player);
    QFileDevice::Permissions permissions = file.permissions();
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (permissions & QFileDevice::ReadGroup)
        permissions |= QFileDevice::ExeGroup;
    if (permissions & QFileDevice::ReadOther)
        permissions |= QFileDevice::ExeOther;
    file.setPermissions(permissions);
}

// At the end of a whole run the copied "soft3.dat" becomes the album's player, runnable, with a
// desktop entry beside it. An album folder that already holds a player of that name keeps it:
// the new copy then stays "soft3.dat". Returns why the copy could not take the name, empty when
// it could or there was none. A desktop entry or readme that cannot be written takes the name
// back, so that a stopped run leaves no new player.
QString namePlayer(const TForm33& w)
{
    const QString copy = albumPath(w, QStringLiteral("\\soft3.dat"));
    const QString player = albumPath(w, QLatin1Char('\\') + playerName());
    bool named = false;
    if (QFileInfo::exists(copy) && !QFileInfo(player).isFile()) {
        QFile file(copy);
        if (!file.rename(player))
            return file.errorString();
        makeRunnable(player);
        named = true;
    }
    if (!QFileInfo(player).isFile())
        return {};
    try {
        const QString entry = albumPath(w, QLatin1Char('\\') + desktopEntryFileName(Form34->Edit1->text()));
        writeFileAtomic(entry, albumDesktopEntry(Form34->Edit1->text()));
        makeRunnable(entry);
        if (playerName() != albumReadmeFileName())
            writeFileAtomic(albumPath(w, QLatin1Char('\\') + albumReadmeFileName()),
                            albumReadme(Form34->Edit1->text(), playerName(), QFileInfo(entry).fileName()));
    } catch (const PlatformError&) {
        if (named)
            QFile::rename(player, copy);
        throw;
    }
    return {};
}

void writeAutorun(const TForm33& w)
{
    if (!Form34->CheckBox1->checked())
        return;
    IniFile autorun(albumPath(w, QStringLiteral("\\Autorun.inf")));
    autorun.writeString(QStringLiteral("autorun"), QStringLiteral("open"), playerName());
    autorun.writeString(QStringLiteral("autorun"), QStringLiteral("icon"), playerName());
}

void startDataWalk(TForm33& w)
{
    w.WalkEntryIndex = 0;
    w.Label3->setCaption(QStringLiteral("12"));
    w.DataListCount = int(w.DataList.size());
    w.Timer1->setEnabled(false);
    w.Timer7->setEnabled(true);
}

void runFixedSteps(TForm33& w)
{
    if (w.BuildStep == 2692)
        w.BuildStep = 2753;
    if (w.BuildStep == 2753)
        w.Edit4->setText(QStringLiteral("\\sys.dat"));
    if (w.BuildStep == 2754) {
        // The album's copy of the interface file starts the player in play mode.
        w.AlbumInterfaceIni = std::make_unique<IniFile>(albumPath(w, QStringLiteral("\\sys.dat")));
        w.AlbumInterfaceIni->writeString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("true"));
        w.Edit4->setText(QStringLiteral("\\hand1.cur"));
    }
    if (w.BuildStep == 2755) {
        w.Edit4->setText(QStringLiteral("\\hand2.cur"));
        if (w.BuildCdAlbum == 1)
            w.BuildStep = 2764;
    }
    runPageFileSteps(w);
    if (w.BuildStep == 2765)
        w.Edit4->setText(QStringLiteral("\\soft3.dat"));
    if (w.BuildStep == 2766)
        writeAutorun(w);
    if (w.BuildStep == 2767)
        startDataWalk(w);
}

// The end of a whole run. The album reaches the disk, whole, before its player is named and the
// run says it is done; a failure on the way leaves the window open saying the album is not.
void endOfRun(TForm33& w)
{
    w.Timer1->setEnabled(false);
    w.Timer2->setEnabled(false);
    carryPlayerToolkit(w);
    // The flush waits for the disk, seconds for a large album on a slow one: the window goes on
    // painting meanwhile.
    if (!waitBeside([] { return runWrites().flush(); }))
        throw PlatformError(QStringLiteral("相册的文件没有全部写入磁盘，请检查磁盘后重新生成相册。"));
    const QString namingError = namePlayer(w);
    const QStringList leftOut = w.LeftOut;
    w.closeForm();
    services().beep();
    // A run that left files out does not say it is done as if every file were in the album: it
    // names them, in a list that scrolls however many they are.
    const QString where = QStringLiteral("相册在“%1”中。").arg(nativePath(w.Edit3->text()));
    if (leftOut.isEmpty())
        services().showMessage(QStringLiteral("文件处理完毕！\n") + where);
    else
        services().showList(
            QStringLiteral("文件处理完毕，但下列%1个文件没有复制到相册中：").arg(leftOut.size()) + u'\n' + where,
            leftOut);
    const QString player = nativePath(w.Edit3->text() + QLatin1Char('\\') + playerName());
    if (!QFileInfo(player).isFile()) {
        services().showMessage(
            namingError.isEmpty()
                ? QStringLiteral("相册的播放程序“%1”没有生成：本软件目录内缺少“soft3.dat”。").arg(playerName())
                : QStringLiteral("相册的播放程序没有改名为“%1”（%2），它以“soft3.dat”的名字留在相册目录中。")
                      .arg(playerName(), namingError));
        return;
    }
    const int answer = services().messageBox(QStringLiteral("是否关闭本软件运行刚完成的电子相册？"),
                                             QStringLiteral("提示"), mb::YesNoCancel | mb::IconInformation);
    if (answer != mb::IdYes)
        return;
    if (!services().startProgram(player, {}, QFileInfo(player).absolutePath()))
        services().showMessage(QStringLiteral("无法启动电子相册“%1”。").arg(player));
    Form1->closeForm();
}

}  // namespace

void TForm33::Timer1Timer()
{
    Edit4->setText(QString());
    BuildStep += 1;
    Timer1->setEnabled(false);
    ProgressBar1->setPosition(BuildStep);
    if (BuildStep <= 2753) {
        ProgressBar2->setPosition(BuildStep);
        setCaption(QStringLiteral("文件处理中..."));
        updateGauge(*this);
    }
    runInterfaceSteps(*this, false);
    runSkinSteps(*this);
    runFixedSteps(*this);
    if (othersIdle(*this, Timer1))
        DispatchCopy(Timer1);
    if (BuildStep > ProgressBar1->max())
        endOfRun(*this);
}
