#include "platform/guarded_open.h"

#include "platform/core/address_check.h"
#include "platform/core/bounded_read.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// Kinds that the desktop starts whatever they hold: its own launchers, and the Windows and Java
// programs it hands to an emulator or a runtime where one is installed.
bool hasProgramSuffix(const QFileInfo& file)
{
    static const QStringList suffixes = {QStringLiteral("desktop"), QStringLiteral("exe"), QStringLiteral("com"),
                                         QStringLiteral("scr"),     QStringLiteral("pif"), QStringLiteral("bat"),
                                         QStringLiteral("cmd"),     QStringLiteral("msi"), QStringLiteral("lnk"),
                                         QStringLiteral("url"),     QStringLiteral("jar")};
    return suffixes.contains(file.suffix().toLower());
}

QByteArray firstBytes(const QString& real)
{
    return readFileHead(real, 4);
}

// What this system starts itself: an ELF executable or a script for its interpreter.
bool startsHere(const QByteArray& head)
{
    return head.startsWith(
               "\x7f"
               "ELF")
           || head.startsWith("#!");
}

// File systems made for Windows give every file the run bit, or none, by how they are mounted:
// there the bit says nothing of the file, and its content decides.
bool keepsRunBitPerFile(const QString& real)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(real).constData(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x4d44UL:      // FAT
    case 0x2011bab0UL:  // exFAT
    case 0x5346544eUL:  // NTFS
    case 0x7366746eUL:  // NTFS (ntfs3)
    case 0x65735546UL:  // FUSE (ntfs-3g, exfat-fuse)
    case 0x9660UL:      // ISO 9660
    case 0x15013346UL:  // UDF
    case 0xff534d42UL:  // SMB share
    case 0xfe534d42UL:  // SMB2 share
        return false;
    default:
        return true;
    }
}

bool hasRunBit(const QString& real)
{
    struct stat st;
    return ::stat(QFile::encodeName(real).constData(), &st) == 0 && (st.st_mode & 0111) != 0
           && keepsRunBitPerFile(real);
}

bool isProgram(const QFileInfo& file)
{
    const QString real = file.filePath();
    const QByteArray head = firstBytes(real);
    return hasProgramSuffix(file) || startsHere(head) || head.startsWith("MZ") || hasRunBit(real);
}

bool inside(const QString& real, const QString& folder)
{
    QString root = QFileInfo(nativePath(folder)).canonicalFilePath();
    if (root.isEmpty())
        return false;
    if (!root.endsWith(u'/'))
        root.append(u'/');
    return real.startsWith(root) || real + u'/' == root;
}

bool answeredYes(const QString& question)
{
    return services().messageBox(question, QStringLiteral("提示"), mb::YesNo | mb::IconWarning | mb::DefButton2)
           == mb::IdYes;
}

OpenOutcome desktopOpens(const QString& target)
{
    return services().shellOpen(target) ? OpenOutcome::Opened : OpenOutcome::Failed;
}

// A program the user said yes to: one this system starts itself is started in its own folder;
// any other kind goes to the desktop, which knows what starts it.
OpenOutcome runProgram(const QFileInfo& file)
{
    const QString real = file.filePath();
    if (!startsHere(firstBytes(real)) || ::access(QFile::encodeName(real).constData(), X_OK) != 0)
        return desktopOpens(real);
    if (services().startProgram(real, {}, file.absolutePath()))
        return OpenOutcome::Opened;
    services().showMessage(QStringLiteral("无法运行程序“%1”。").arg(real));
    return OpenOutcome::Held;
}

}  // namespace

OpenOutcome openGuardedFile(const QString& path, const QString& trustedFolder)
{
    const QString real = QFileInfo(nativePath(path)).canonicalFilePath();
    if (real.isEmpty())
        return OpenOutcome::Failed;
    const QFileInfo file(real);
    // A pipe or a device is no file to open, and reading one could keep the program waiting.
    if (!file.isDir() && !file.isFile()) {
        services().showMessage(QStringLiteral("“%1”不是文件，没有打开。").arg(real));
        return OpenOutcome::Held;
    }
    if (file.isFile() && isProgram(file)) {
        if (!answeredYes(QStringLiteral("这是一个程序：%1，要运行吗？").arg(real)))
            return OpenOutcome::Held;
        return runProgram(file);
    }
    if (!inside(real, trustedFolder)) {
        if (!answeredYes(QStringLiteral("文件“%1”不在本软件目录内，要打开吗？").arg(real)))
            return OpenOutcome::Held;
        return desktopOpens(real);
    }
    return desktopOpens(path);
}

OpenOutcome openGuardedAddress(const QString& address)
{
    const QString text = address.trimmed();
    switch (judgeAddress(text)) {
    case AddressVerdict::NotWebOrMail:
        services().showMessage(QStringLiteral("“%1”不是网页或电子邮件地址，没有打开。").arg(text));
        return OpenOutcome::Held;
    case AddressVerdict::AttachesFile:
        // Some mail programs put the file an "attach" names into the new letter: one of the user's own.
        services().showMessage(QStringLiteral("电子邮件地址“%1”要附上本机的文件，没有打开。").arg(text));
        return OpenOutcome::Held;
    case AddressVerdict::Web:
    case AddressVerdict::Mail:
        break;
    }
    return desktopOpens(text);
}
