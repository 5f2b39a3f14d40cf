// The link editor's "打 开" pickers: a picked file must lie inside the program folder (a CD album
// takes any existing file); it fills the row's picture or link box in the stored form, and is
// written by the tab's OK.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform5.h"
#include "forms/tform8.h"
#include "links/link_editor_rows.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>

namespace {

// The stored form of a picked file, or nothing when the editor cannot link it. Outside a CD
// album the path below the base folder, beginning with "\"; a CD album stores whole paths.
std::optional<QString> linkStoredPath(const QString& picked)
{
    SharedVariables& v = shared();
    const QString native = QDir::cleanPath(nativePath(picked));
    if (v.LinkCutLength == 0) {
        v.PickedRelativePath = native;
    } else {
        // Cutting the folder's length off the path of a file beside the folder ("albumres/b.jpg"
        // beside "album") would store a path that leads outside it.
        const QString base = QDir::cleanPath(nativePath(Form1->Edit1->text()));
        if (!native.startsWith(base + QLatin1Char('/')))
            return std::nullopt;
        v.PickedRelativePath = storedForm(native.mid(base.size()));
    }
    if (!fileExists(Form1->Edit1->text() + v.PickedRelativePath))
        return std::nullopt;
    return v.PickedRelativePath;
}

void pickInto(FileDialog& dialog, Edit* box)
{
    if (!dialog.execute())
        return;
    if (const std::optional<QString> stored = linkStoredPath(dialog.fileName()))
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
        dialog.request.filter = QStringLiteral("Jpg files(*.Jpg *.bmp)|*.jpg;*.bmp|all files(*.*)|*.*");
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
    pickInto(Form5->OpenPictureDialog1, pictureBox(row));
}

void TForm8::LinkPickerClick(int row)
{
    Button22Click();
    pickInto(Form5->OpenDialog1, linkBox(row));
}
