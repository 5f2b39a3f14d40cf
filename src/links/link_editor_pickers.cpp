// The link editor's "打 开" pickers: a picked file must lie inside the program folder (a CD album
// takes any existing file), and one from outside is copied in where the user says, as the element
// pickers do; it fills the row's picture or link box in the stored form, and is written by the
// tab's OK.
#include "design/save_file_helper.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform5.h"
#include "forms/tform8.h"
#include "links/link_editor_rows.h"

#include "platform/core/stored_path.h"
#include "platform/file_filter.h"
#include "platform/services.h"

namespace {

// The stored form of a picked file, or nothing when the editor cannot link it: no such file in
// the program folder (a CD album stores whole paths and takes any existing file).
std::optional<QString> linkStoredPath(const QString& picked)
{
    if (!insideProgramFolder(picked))
        return std::nullopt;
    shared().PickedRelativePath = cutToStoredPath(picked);
    if (!fileExists(Form1->Edit1->text() + shared().PickedRelativePath))
        return std::nullopt;
    return shared().PickedRelativePath;
}

void pickInto(FileDialog& dialog, Edit* box, PickedFileKind kind)
{
    if (!dialog.execute())
        return;
    const QString picked = dialog.fileName();
    if (!insideProgramFolder(picked) && fileExists(picked)) {
        if (const std::optional<QString> copy = copyIntoProgramFolder(picked, kind)) {
            shared().PickedRelativePath = cutToStoredPath(*copy);
            box->setText(shared().PickedRelativePath);
        }
        return;
    }
    if (const std::optional<QString> stored = linkStoredPath(picked))
        box->setText(*stored);
    else
        services().showMessage(QStringLiteral("连接文件必须在本软件目录内！"));
}

}  // namespace

void TForm8::Button21Click()
{
    // A sub button's glyph must be a bitmap; a sub image takes JPEG or bitmap pictures.
    FileDialog& dialog = Form5->OpenPictureDialog1;
    switch (editedKind().value_or(PageKind::Title)) {
    case PageKind::Button:
        dialog.setFileName(QString());
        dialog.request.filter = QStringLiteral("Bmp files(*.bmp)|*.bmp|all files(*.*)|*.*");
        break;
    case PageKind::Picture:
        dialog.setFileName(QString());
        dialog.request.filter = pictureFileFilter();
        break;
    case PageKind::Title:
        break;
    }
}

void TForm8::Button22Click()
{
    FileDialog& dialog = Form5->OpenDialog1;
    dialog.setFileName(QString());
    dialog.request.filter = QStringLiteral("all files(*.*)|*.*");
}

void TForm8::PicturePickerClick(int row)
{
    Button21Click();
    pickInto(Form5->OpenPictureDialog1, pictureBox(row), PickedFileKind::Picture);
}

void TForm8::LinkPickerClick(int row)
{
    Button22Click();
    pickInto(Form5->OpenDialog1, linkBox(row), PickedFileKind::AnyFile);
}
