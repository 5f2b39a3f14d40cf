// The quick link: the pictures of one folder fill the link editor's pages, k files per page, one
// page per tick, every key written by the editor's own commands.
#include "links/quick_link.h"

#include "design/save_file_helper.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform8.h"
#include "links/tform28.h"
#include "model/page_file.h"

#include "platform/core/ini_file.h"
#include "platform/core/ini_write_hold.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

bool editsMainImage()
{
    const std::optional<MainElement> element = mainElementOfTargetName(Form8->caption());
    return element && element->kind == PageKind::Picture;
}

// The stored path of a file of the chosen folder: the path below the program folder as the
// system stores it, or in a CD album the whole path. Nothing when the file lies outside the
// program folder or does not exist.
std::optional<QString> linkedPath(const QString& folder, const QString& name)
{
    SharedVariables& v = shared();
    const QString fullPath = folder + QStringLiteral("\\") + name;
    if (name.isEmpty() || !insideProgramFolder(fullPath))
        return std::nullopt;
    v.PickedRelativePath = cutToStoredPath(fullPath);
    if (!fileExists(Form1->Edit1->text() + v.PickedRelativePath))
        return std::nullopt;
    return v.PickedRelativePath;
}

// A run fills hundreds of pages key by key through the editor's commands: the page file is
// written once, when the run ends or is stopped, not again at each key.
std::unique_ptr<IniWriteHold>& heldPageFile()
{
    static std::unique_ptr<IniWriteHold> hold;
    return hold;
}

// The names of the run, as the hidden list holds them: read from it once, not at every page.
QStringList& namesOfRun()
{
    static QStringList names;
    return names;
}

// Writes the page file the run filled; a file that cannot be written is said.
void writeHeldPageFile()
{
    if (std::unique_ptr<IniWriteHold> hold = std::move(heldPageFile()))
        hold->release();
}

// The pictures of a folder outside the program folder come in together, after one question,
// and their copies are linked; those that do not come are left out.
void bringFolderIn()
{
    const QString folder = Form28->Edit1->text();
    // A file of the folder tells whether the folder lies inside.
    if (insideProgramFolder(folder + QStringLiteral("/x")))
        return;
    QStringList pictures;
    for (const QString& name : Form28->Memo1->lines())
        pictures << folder + QLatin1Char('/') + name;
    QStringList copies = bringIntoProgramFolder(pictures, PickedFileKind::Picture);
    copies.removeAll(QString());
    QStringList names;
    for (const QString& copy : copies)
        names << QFileInfo(copy).fileName();
    if (!copies.isEmpty())
        Form28->Edit1->setText(QFileInfo(copies.first()).absolutePath());
    Form28->Memo1->setLines(names);
}

}  // namespace

void openQuickLink()
{
    // Any folder the user can read may hold the pictures; the tree opens at the program folder.
    if (shared().CdAlbumFlag != 1) {
        Form28->ShellTreeView1->setRoot(QDir::rootPath());
        Form28->ShellTreeView1->selectPath(Form1->Edit4->text());
    }
    Form8->Button44->setCaption(QString());
    Form8->setEnabled(false);
    Form28->arrangeForMainImage(editsMainImage());
    Form28->showForm();
    Form28->activateForm();
}

void TForm28::FormActivate()
{
    shared().QuickLinkFileIndex = 0;
}

void TForm28::BitBtn2Click()
{
    setEnabled(false);
    Edit1->setText(ShellTreeView1->selectedPath());
    // A run needs a folder that can be listed; without one the window stays usable.
    if (Edit1->text().isEmpty()) {
        setEnabled(true);
        services().showMessage(QStringLiteral("请选择图片文件所在的文件夹。"));
        return;
    }
    if (!directoryExists(Edit1->text())) {
        setEnabled(true);
        throw PlatformError(QStringLiteral("无法打开文件夹“%1”。").arg(Edit1->text()));
    }
    FileListBox1->setDirectory(Edit1->text());
    Memo1->setLines(FileListBox1->fileNames());
    bringFolderIn();
    namesOfRun() = Memo1->lines();
    shared().QuickLinkFileCount = int(namesOfRun().size());
    writeHeldPageFile();
    if (const std::unique_ptr<IniFile>& pageFile = shared().EditorPageFileIni)
        heldPageFile() = std::make_unique<IniWriteHold>(*pageFile);
    Timer1->setEnabled(true);
}

void TForm28::Timer1Timer()
{
    SharedVariables& v = shared();
    // The option shows only for a main image; hidden, it is off whatever its tick says.
    const bool withPictures = CheckBox1->checked() && editsMainImage();
    if (v.QuickLinkFileIndex < v.QuickLinkFileCount) {
        const QStringList& names = namesOfRun();
        const int pageSize = ComboBox1->itemIndex() + 1;
        for (int row = 1; row <= pageSize; ++row) {
            if (const std::optional<QString> path = linkedPath(Edit1->text(), names.value(v.QuickLinkFileIndex))) {
                Form8->linkBox(row)->setText(*path);
                if (withPictures)
                    Form8->pictureBox(row)->setText(*path);
            }
            v.QuickLinkFileIndex += 1;
        }
        if (!Form8->linkBox(1)->text().isEmpty()) {
            Form8->BitBtn4Click();
            Form8->SpeedButton14Click();
        }
        if (withPictures && !Form8->pictureBox(1)->text().isEmpty()) {
            Form8->BitBtn2Click();
            Form8->SpeedButton12Click();
        }
    }
    if (v.QuickLinkFileIndex >= v.QuickLinkFileCount) {
        Form8->SpeedButton9Click();
        Form8->SpeedButton4Click();
        closeForm();
    }
}

void TForm28::BitBtn1Click()
{
    closeForm();
}

void TForm28::FormClose()
{
    Timer1->setEnabled(false);
    setEnabled(true);
    Form8->setEnabled(true);
    writeHeldPageFile();
}
