// The picture manager's commands: open a picture in the browser, rename it in place, delete it,
// step to the previous or next picture, open the manager's dialogs, and end the program.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_delete.h"
#include "viewer/rename_file.h"
#include "viewer/tform12.h"
#include "viewer/tform27.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform42.h"
#include "viewer/tform43.h"
#include "viewer/tform44.h"
#include "viewer/tform47.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The index of a file name in the picture list, matched without regard to case as the
// system's lists match names; -1 when it is not there.
int entryOf(FileListBox* list, const QString& name)
{
    const QStringList names = list->fileNames();
    const int exact = int(names.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Positions the picture list on a file: its folder becomes the list's folder (read anew only
// when it is another folder) and the file's entry is found. -1 when the file is not listed.
int positionList(FileListBox* list, const QString& file)
{
    const QFileInfo info(nativePath(file));
    const QString folder = QDir::cleanPath(info.absolutePath());
    if (QDir::cleanPath(nativePath(list->directory())) != folder)
        list->setDirectory(folder);
    return entryOf(list, info.fileName());
}

}  // namespace

void TForm42::ImageDblClick(int slot)
{
    shared().ManagerSlot = slot;
    Button1Click();
}

void TForm42::Image13Click()
{
    shared().ManagerSlot = 0;
    LeaveRenameMode();
    Button1Click();
}

void TForm42::Button1Click()
{
    SharedVariables& v = shared();
    FileListBox* list = Form27->FileListBox1;
    const QString name = v.ManagerSlot >= 1 && v.ManagerSlot <= 12 ? SlotNames[v.ManagerSlot] : PreviewName;
    v.ViewerFile = QDir(nativePath(list->directory())).filePath(name);

    int index = positionList(list, v.ViewerFile);
    if (index < 0) {
        // Once more, with the folder as it is on disk now.
        list->readFolder();
        index = entryOf(list, QFileInfo(v.ViewerFile).fileName());
    }
    if (index < 0)
        throw PlatformError(QStringLiteral("找不到图片“%1”。").arg(shownPath(QDir::toNativeSeparators(v.ViewerFile))));
    v.ViewerIndex = index;
    v.ViewerFolder = viewerFolderFor(list->directory());

    Form27->LoadBrowserPicture(v.ViewerFile);
    Form27->Timer1->setEnabled(true);
    Form27->InstallBrowseCursor();
    Form27->showForm();
    if (v.MusicBarWasVisible == 1)
        Form39->showForm();
    if (v.ControlBarWasVisible == 1)
        Form38->showForm();
}

void TForm42::Label13DblClick()
{
    Edit3->setText(Label13->caption());
    EnterRenameMode();
}

void TForm42::Edit3KeyPress(QChar& key)
{
    if (key == QChar(27)) {
        LeaveRenameMode();
        return;
    }
    if (key != QChar(13))
        return;
    SharedVariables& v = shared();
    FileListBox* list = Form27->FileListBox1;
    const QString oldName = PreviewName;
    const QString newName = Edit3->text();
    const RenameOutcome outcome = renamePictureFile(Edit1->text(), oldName, newName);
    if (!outcome.ok()) {
        // The captions keep naming the file as it is; the box stays open for another name.
        services().beep();
        services().showMessage(outcome.message);
        return;
    }
    NamePreview(newName);
    LeaveRenameMode();
    // The caption and the list entry of the renamed file take its new name; the entry keeps
    // its place until the next reload sorts the list.
    const int entry = entryOf(list, oldName);
    if (entry >= 0) {
        list->setFileNameAt(entry, newName);
        const int slot = entry - v.ManagerPage * 12 + 1;
        if (slot >= 1 && slot <= 12 && SlotNames[slot] == oldName)
            NameSlot(slot, newName);
    }
    const QFileInfo viewed(nativePath(v.ViewerFile));
    if (QDir::cleanPath(viewed.absolutePath()) == QDir::cleanPath(nativePath(list->directory()))
        && viewed.fileName().compare(oldName, Qt::CaseInsensitive) == 0)
        v.ViewerFile = QDir(viewed.absolutePath()).filePath(newName);
}

void TForm42::XP_Button6Click()
{
    LeaveRenameMode();
    const QString path = viewerFolderFor(Form27->FileListBox1->directory()) + QLatin1Char('\\') + PreviewName;
    if (deletePictureFile(path) == PictureDeletion::Kept)
        return;
    Edit2->setText(QStringLiteral("Quellmark"));
    FormActivate();
}

void TForm42::XP_Button1Click()
{
    LeaveRenameMode();
    Form27->N2Click();
}

void TForm42::XP_Button2Click()
{
    LeaveRenameMode();
    Form27->N1Click();
}

void TForm42::XP_Button3Click()
{
    LeaveRenameMode();
    Form43->showForm();
    Form43->activateForm();
    setEnabled(false);
}

void TForm42::XP_Button7Click()
{
    LeaveRenameMode();
    Form44->OpenAt(shared().ViewerFile);
    Form44->showForm();
    Form44->activateForm();
    setEnabled(false);
}

void TForm42::XP_Button8Click()
{
    LeaveRenameMode();
    Form47->showForm();
    Form47->activateForm();
    setEnabled(false);
}

void TForm42::XP_Button4Click()
{
    LeaveRenameMode();
    Form12->showForm();
    Form12->activateForm();
    setEnabled(false);
}

void TForm42::XP_Button5Click()
{
    closeForm();
}

void TForm42::FormClose(CloseAction&)
{
    LeaveRenameMode();
    Form1->closeForm();
}
