// Creation and destruction of the start-up window: the folder fields, the working interface
// file and the album type.
#include "design/kept_pages.h"
#include "forms/program_environment.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "model/interface_mode.h"

#include "platform/core/album_store.h"
#include "platform/core/file_ops.h"
#include "platform/core/folder_lock.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/text_codec.h"
#include "platform/core/write_refusal.h"
#include "platform/file_dialog.h"
#include "platform/services.h"

#include <QApplication>

namespace {

bool startupFailed = false;

// The program folder as the system keeps it: without its trailing separator.
QString folderWithoutTrailingSeparator(QString folder)
{
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

// A start that cannot go on says why and ends. The start-up window's own start waits on its
// timer, which must not run while the box waits for the user.
void failStart(Timer& startup, const QString& message)
{
    startupFailed = true;
    startup.setEnabled(false);
    services().messageBox(message, QApplication::applicationName(), 0x10);
}

// One designer at a time on a program folder: a second one says where the design is open and
// ends, so that neither loses the other's keys. A successor that this designer started (New,
// the end of a preview) waits a moment for it to let go.
// A lock file that is no file of the folder's own (a link, a pipe) can hold no lock, and a
// designer without one could write over another's keys: it says so and ends, writing nothing.
bool holdDesignFolder(const QString& folder, Timer& startup)
{
    QString holder;
    switch (lockDesignFolder(folder, 3000, &holder)) {
    case FolderLockResult::HeldElsewhere:
        failStart(startup, QStringLiteral("这个程序目录中的设计已经在别处打开%1。\n"
                                          "一个程序目录同时只能由一个设计器编辑，本程序将退出。")
                               .arg(holder.isEmpty() ? QString() : QStringLiteral("（%1）").arg(holder)));
        return false;
    case FolderLockResult::NotAFile:
        failStart(startup,
                  QStringLiteral("设计器的锁文件“%1”%2，无法用它确认只有一个设计器在编辑这个程序目录。\n"
                                 "请删除或移走它后再运行。本程序将退出。")
                      .arg(nativePath(folder + QStringLiteral("\\") + QLatin1String(kDesignerLockName)), holder));
        return false;
    case FolderLockResult::Taken:
    case FolderLockResult::Unavailable:
        break;
    }
    return true;
}

}  // namespace

bool startupCreationFailed()
{
    return startupFailed;
}

void TForm1::FormCreate()
{
    startupFailed = false;
    setUnwrittenFolder(QString());
    releaseDesignFolder();
    SharedVariables& v = shared();
    v.PttBitmap = QImage();
    v.JpegBitmap = QImage();
    v.SaveGraphic = QImage();
    v.LoadJpeg = QImage();
    v.SaveJpeg = QImage();

    const ProgramEnvironment& env = programEnvironment();
    if (!env.arguments.isEmpty()) {
        // The picture's path as given, whatever its names' encoding; the edit box shows it.
        Edit5->setText(env.arguments.first());
        v.ViewerFile = env.arguments.first();
    }
    Edit1->setText(folderWithoutTrailingSeparator(env.programFolder));
    Edit4->setText(Edit1->text());
    hideFromFileDialogs(undoStateFiles(Edit4->text()));
    if (!Edit5->text().isEmpty()) {
        // The viewer never shows the start-up window: it stays off the screen, as small as a
        // window can be, so that a window manager that brings it nearer draws next to nothing.
        resize(1, 1);
        return;
    }

    const QString sysDat = Edit4->text() + QStringLiteral("\\sys.dat");
    // A designer holds its folder before it writes anything there, the new working file included.
    bool finishedAlbum = false;
    {
        const IniFile sys(sysDat);
        finishedAlbum = playsFinishedAlbum(sys);
        if (!finishedAlbum && !playsInterface(sys) && !holdDesignFolder(Edit4->text(), *Timer1))
            return;
    }
    if (!fileExists(sysDat)) {
        try {
            QByteArray bytes;
            for (const QString& line : Memo1->lines())
                bytes += encodeLocalText(line) + "\r\n";
            writeFileAtomic(sysDat, bytes);
        } catch (const PlatformError& error) {
            // Without its working interface file the program can do nothing: say so, and why (a
            // folder that cannot be written, or a link where the file belongs), and end.
            failStart(*Timer1, QStringLiteral("无法在程序目录中创建介面文件“sys.dat”。\n%1\n"
                                              "请把本软件放到可以写入的目录中再运行。程序将退出。")
                                   .arg(error.message()));
            return;
        }
    }

    v.StartupSysIni = std::make_unique<IniFile>(sysDat);
    v.CurrentInterfacePath = sysDat;
    if (finishedAlbum) {
        // The album may stand on a disc or in a friend's shared folder: it writes nothing there,
        // and what it remembers goes to the user's own store.
        setUnwrittenFolder(Edit4->text());
        v.TutorialIni = std::make_unique<IniFile>(albumStateFile(Edit4->text()));
    } else {
        // Writes that a crash cut short leave their temporary files beside the design's files.
        for (const char* folder : {"", "\\DATA", "\\DATA\\tutorial"})
            removeTemporariesLeftBehind(Edit4->text() + QLatin1String(folder));
        v.TutorialIni = std::make_unique<IniFile>(Edit4->text() + QStringLiteral("\\DATA\\tutorial\\tutorial.ini"));
    }

    if (v.StartupSysIni->readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false)) {
        v.CdAlbumFlag = 1;
        Edit1->setText(QString());
    } else {
        v.CdAlbumFlag = 0;
    }
    v.InterfaceCutLength = v.CdAlbumFlag == 1 ? 0 : int(Edit4->text().size());

    if (playsInterface(*v.StartupSysIni)
        && v.StartupSysIni->readBool(QStringLiteral("form25"), QStringLiteral("checkbox2"), false)) {
        // On a desktop without a notification area the taskbar buttons stay: without either,
        // a minimised album could never be brought back.
        if (AddTrayIcon())
            Form::setTaskbarButtonsHidden(true);
    }
}

void TForm1::FormDestroy()
{
    RemoveTrayIcon();
}

QString WindowsVersionText()
{
    // The text is read from a key that only Windows 9x fills; no system this program runs on
    // has it.
    return QString();
}
