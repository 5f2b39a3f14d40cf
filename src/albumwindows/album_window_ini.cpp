/*
 * Chooses the interface file behind DialogIni, opens it and reads play or design mode from it.
 * albumWindowIni returns DialogIni through openedIni and needs openAlbumWindowIni to have run;
 * settingsDialogIni opens one itself when none is open.
 */
#include "albumwindows/album_window_ini.h"

#include "loader/current_interface.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform6.h"
#include "model/interface_mode.h"

#include "platform/core/stored_path.h"

namespace {

const QString kSysDat = QStringLiteral("\\sys.dat");

}  // namespace

QString albumWindowIniPath()
{
    // A shown designer wins over the CD album case below.
    if (Form6->visible())
        return Form1->Edit4->text() + kSysDat;
    // A CD album names its interface files by whole paths; the working file is the program
    // folder's.
    if (shared().CdAlbumFlag == 1 && Form1->Edit2->text() == kSysDat)
        Form1->Edit2->setText(Form1->Edit4->text() + kSysDat);
    return interfaceFilePath(Form1->Edit2->text());
}

void openAlbumWindowIni()
{
    SharedVariables& v = shared();
    v.DialogIniPath = albumWindowIniPath();
    v.DialogIni = std::make_unique<IniFile>(v.DialogIniPath);
}

IniFile& albumWindowIni()
{
    return openedIni(shared().DialogIni);
}

IniFile& settingsDialogIni()
{
    SharedVariables& v = shared();
    // A DialogIni already open is kept whatever file it was opened on.
    if (!v.DialogIni) {
        v.DialogIniPath = Form1->Edit4->text() + kSysDat;
        v.DialogIni = std::make_unique<IniFile>(v.DialogIniPath);
    }
    return *v.DialogIni;
}

bool albumPlayMode()
{
    return playsInterface(albumWindowIni());
}

bool albumDesignMode()
{
    return !albumPlayMode();
}

QString albumFile(const QString& stored)
{
    // The two are joined as they stand; no separator is added between them.
    return Form1->Edit1->text() + stored;
}

bool albumFileExists(const QString& stored)
{
    return fileExists(albumFile(stored));
}
