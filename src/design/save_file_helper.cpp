// The save-file helper: a file the user has just picked is tested against the program folder,
// and one that lies outside it is brought into the album's folder for its kind (bring_in.cpp).
#include "design/save_file_helper.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform18.h"
#include "forms/tform21.h"
#include "forms/tform3.h"
#include "forms/tform5.h"

#include "platform/controls/file_dialog_component.h"
#include "platform/core/platform_error.h"
#include "platform/core/program_folder.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

const QString kOutsideProgramFolder = QStringLiteral("文件不在本软件目录内，请把文件复制到本软件目录内！");

// The canonical form of a path; a file that does not exist yet (a copy about to be made) takes
// its folder's canonical form. Empty when not even the folder exists.
QString canonicalOf(const QString& path)
{
    const QFileInfo file(QDir::cleanPath(nativePath(path)));
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file.fileName();
}

// The path below the canonical form of folder, with a leading "/"; empty when the path is not
// below.
QString belowFolder(const QString& folder, const QString& fullPath)
{
    const QString base = canonicalOf(folder);
    const QString file = canonicalOf(fullPath);
    if (base.isEmpty() || file.isEmpty())
        return {};
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!file.startsWith(prefix) || file.size() == prefix.size())
        return {};
    return file.mid(prefix.size() - 1);
}

QString belowBaseFolder(const QString& fullPath)
{
    return belowFolder(Form1->Edit1->text(), fullPath);
}

// The element purposes: the key Edit10 of the section Edit9 gets the picked file's stored path,
// or the path of its copy brought into the program folder. Nothing is written when the file
// does not come. The undo copy comes just before the key is written.
bool saveForElementKey(FileDialog& picker, PickedFileKind kind)
{
    SharedVariables& v = shared();
    const QString picked = picker.fileName();
    QString stored = cutToStoredPath(picked);
    if (stored.isEmpty()) {
        const std::optional<QString> place = copyIntoProgramFolder(picked, kind);
        if (!place)
            return false;
        stored = cutToStoredPath(*place);
    }
    TakeUndoCopy();
    v.ScratchRelativePath = stored;
    openedIni(v.CanvasIni).writeString(Form3->Edit9->text(), Form3->Edit10->text(), stored);
    return true;
}

// The list and window purposes: the picked full path is in the purpose's edit, which gets the
// copy's full path, or nothing when it does not come.
void saveForEdit(Edit* edit, PickedFileKind kind)
{
    SharedVariables& v = shared();
    const QString picked = edit->text();
    v.ScratchRelativePath = cutToStoredPath(picked);
    if (!v.ScratchRelativePath.isEmpty())
        return;
    edit->setText(copyIntoProgramFolder(picked, kind).value_or(QString()));
}

// Runs the helper for the purpose in Edit10; true when it stored an element key.
bool runSaveFileHelper()
{
    const QString purpose = Form3->Edit10->text();
    if (purpose == QLatin1String("picture") || purpose == QLatin1String("picture2"))
        return saveForElementKey(Form3->OpenPictureDialog1, PickedFileKind::Picture);
    if (purpose == QLatin1String("sound") || purpose == QLatin1String("sound2"))
        return saveForElementKey(Form3->OpenDialog1, PickedFileKind::Sound);
    if (purpose == QLatin1String("music"))
        saveForEdit(Form18->Edit1, PickedFileKind::Sound);
    else if (purpose == QLatin1String("page"))
        saveForEdit(Form21->Edit3, PickedFileKind::Picture);
    else if (purpose == QLatin1String("form") || purpose == QLatin1String("rimform"))
        saveForEdit(Form5->Edit31, PickedFileKind::Picture);
    else if (purpose == QLatin1String("avi"))
        saveForEdit(Form5->Edit31, PickedFileKind::AnyFile);
    return false;
}

}  // namespace

void sayOutsideProgramFolder()
{
    services().beep();
    services().showMessage(kOutsideProgramFolder);
}

bool programOwnFile(const QString& target)
{
    static const QStringList kFiles = {QStringLiteral("\\sys.dat"),   QStringLiteral("\\bak.dat"),
                                       QStringLiteral("\\soft3.dat"), QStringLiteral("\\hand1.cur"),
                                       QStringLiteral("\\hand2.cur"), QStringLiteral("\\bak.run")};
    static const QStringList kFolders = {QStringLiteral("\\DATA\\pic\\"), QStringLiteral("\\DATA\\TOOLS\\"),
                                         QStringLiteral("\\DATA\\tutorial\\"), QStringLiteral("\\DATA\\Guide\\"),
                                         QStringLiteral("\\DATA\\help\\")};
    // The pages kept with the undo copy, and a keep being made, take no file of the user's.
    static const QStringList kKeeps = {QStringLiteral("\\bak.pages"), QStringLiteral("\\bak.pages.new")};
    const QString stored = storedForm(belowFolder(Form1->Edit4->text(), target));
    if (kFiles.contains(stored, Qt::CaseInsensitive))
        return true;
    for (const QString& keep : kKeeps) {
        if (stored.compare(keep, Qt::CaseInsensitive) == 0
            || stored.startsWith(keep + QLatin1Char('\\'), Qt::CaseInsensitive))
            return true;
    }
    // The program's file and its command, wherever the program folder lies.
    const QString canonical = canonicalOf(target);
    if (canonical == canonicalOf(QCoreApplication::applicationFilePath()) || canonical == canonicalOf(programCommand()))
        return true;
    if (!pathExists(target))
        return false;
    return std::any_of(kFolders.begin(), kFolders.end(),
                       [&stored](const QString& folder) { return stored.startsWith(folder, Qt::CaseInsensitive); });
}

void sayProgramOwnFile(const QString& target)
{
    services().beep();
    services().showMessage(
        QStringLiteral("“%1”是本软件自己的文件，不能被覆盖，请换一个文件名！").arg(nativePath(target)));
}

bool insideProgramFolder(const QString& fullPath)
{
    return Form1->Edit1->text().isEmpty() || !belowBaseFolder(fullPath).isEmpty();
}

QString cutToStoredPath(const QString& fullPath)
{
    if (Form1->Edit1->text().isEmpty())
        return QDir::cleanPath(nativePath(fullPath));
    return storedForm(belowBaseFolder(fullPath));
}

bool storePickedFile(const FileDialog& dialog, const QString& section)
{
    shared().ScratchRelativePath = cutToStoredPath(dialog.fileName());
    Form3->Edit9->setText(section);
    if (dialog.fileName().isEmpty())
        return false;
    try {
        return runSaveFileHelper();
    } catch (const PlatformError& error) {
        services().reportError(error.message());
        return false;
    }
}

// A file picked outside the program folder comes in as bringIntoProgramFolder brings it: the
// copy's full path, or nothing when it did not come.
std::optional<QString> copyIntoProgramFolder(const QString& picked, PickedFileKind kind)
{
    const QString copy = bringIntoProgramFolder({picked}, kind).value(0);
    if (copy.isEmpty())
        return std::nullopt;
    return copy;
}

void TForm3::Button9Click()
{
    runSaveFileHelper();
}
