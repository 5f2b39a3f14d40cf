// The save-file helper: a file the user has just picked is tested against the base folder, and
// one that lies outside it is copied in where the user says.
#include "canvas/save_file_helper.h"

#include "designer/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform18.h"
#include "forms/tform21.h"
#include "forms/tform3.h"
#include "forms/tform5.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QFileInfo>

namespace {

const QString kOutsideProgramFolder = QStringLiteral("文件不在本软件目录内，请把文件复制到本软件目录内！");

struct Extension {
    const char* upper;
    const char* defaultExt;
};

// The save dialog's filter and the default extensions it takes from the picked file's.
struct SaveKind {
    const char* filter;
    QList<Extension> extensions;
};

const SaveKind kPictures{"Picture file (*.bmp *.jpg *.gif *.png)|*.*", {{".BMP", "bmp"}, {".JPG", "jpg"}, {".GIF", "gif"}, {".PNG", "png"}}};
const SaveKind kSounds{"Sound file (*.wav *.mp3 *.mid)|*.*", {{".WAV", "wav"}, {".MP3", "mp3"}, {".MID", "mid"}}};
const SaveKind kBitmaps{"Bmp file (*.bmp)|*.*", {}};
const SaveKind kVideos{"Avi file (*.avi *.mpg)|*.*", {{".AVI", "avi"}, {".MPG", "mpg"}}};

// The extension with its dot, as the system takes it: from the last dot of the name on.
QString extensionOf(const QString& path)
{
    const QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// Sets up the save dialog for a copy of picked. A picked extension the kind does not know
// leaves the default extension of the last use. The dialog starts in the base folder with the
// picked file's name, the place the copy belongs.
void prepareSaveDialog(FileDialog& dialog, const SaveKind& kind, const QString& picked)
{
    dialog.request.filter = QLatin1String(kind.filter);
    const QString extension = extensionOf(picked).toUpper();
    for (const Extension& e : kind.extensions) {
        if (extension == QLatin1String(e.upper))
            dialog.request.defaultExt = QLatin1String(e.defaultExt);
    }
    dialog.request.title = QStringLiteral("把文件复制到本软件目录内");
    dialog.request.initialDir = Form1->Edit1->text();
    dialog.setFileName(QFileInfo(nativePath(picked)).fileName());
}

void sayOutsideProgramFolder()
{
    services().beep();
    services().showMessage(kOutsideProgramFolder);
}

// The element purposes: the key Edit10 of the section Edit9, whose picked path the caller has
// put into ScratchRelativePath.
void saveForElementKey(FileDialog& picker, const SaveKind& kind)
{
    SharedVariables& v = shared();
    IniFile& ini = openedIni(v.CanvasIni);
    const QString section = Form3->Edit9->text();
    const QString key = Form3->Edit10->text();
    ini.writeString(section, key, v.ScratchRelativePath);
    if (fileExists(Form1->Edit1->text() + ini.readString(section, key, QString())))
        return;

    sayOutsideProgramFolder();
    const QString picked = picker.fileName();
    FileDialog& save = Form3->SaveDialog1;
    prepareSaveDialog(save, kind, picked);
    if (!save.execute())
        return;
    // A copy that fails leaves the chosen file as it was and says so; the key keeps the picked
    // path, which the caller's existence test then replaces with its default.
    CopyFileChecked(picked, save.fileName());
    v.ScratchRelativePath = cutToStoredPath(save.fileName());
    ini.writeString(section, key, v.ScratchRelativePath);
}

// The list and window purposes: the picked full path is in the purpose's edit, which gets the
// copy's full path, or nothing when the user does not save one.
void saveForEdit(Edit* edit, const SaveKind& kind, bool alwaysBitmap)
{
    SharedVariables& v = shared();
    const QString picked = edit->text();
    v.ScratchRelativePath = cutToStoredPath(picked);
    if (fileExists(Form1->Edit1->text() + v.ScratchRelativePath))
        return;

    sayOutsideProgramFolder();
    FileDialog& save = Form3->SaveDialog1;
    prepareSaveDialog(save, kind, picked);
    if (alwaysBitmap)
        save.request.defaultExt = QStringLiteral("bmp");
    if (!save.execute()) {
        edit->clear();
        return;
    }
    CopyFileChecked(picked, save.fileName());
    edit->setText(save.fileName());
}

}  // namespace

QString cutToStoredPath(const QString& fullPath)
{
    const int cut = shared().RelativeCutLength;
    if (cut <= 0)
        return fullPath;
    return storedForm(fullPath.mid(cut));
}

void TForm3::Button9Click()
{
    const QString purpose = Edit10->text();
    if (purpose == QLatin1String("picture") || purpose == QLatin1String("picture2"))
        saveForElementKey(OpenPictureDialog1, kPictures);
    else if (purpose == QLatin1String("sound") || purpose == QLatin1String("sound2"))
        saveForElementKey(OpenDialog1, kSounds);
    else if (purpose == QLatin1String("music"))
        saveForEdit(Form18->Edit1, kSounds, false);
    else if (purpose == QLatin1String("page"))
        saveForEdit(Form21->Edit3, kPictures, false);
    else if (purpose == QLatin1String("form"))
        saveForEdit(Form5->Edit31, kPictures, false);
    else if (purpose == QLatin1String("rimform"))
        saveForEdit(Form5->Edit31, kBitmaps, true);
    else if (purpose == QLatin1String("avi"))
        saveForEdit(Form5->Edit31, kVideos, false);
}
