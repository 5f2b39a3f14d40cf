// The interface list: names the further interface files ("skins") a finished album switches
// between. A picked file must be an interface file of the same album type; it is set to play
// mode, since a skin is loaded as a finished interface, when the list is confirmed with OK.
#include "designer/interface_list.h"

#include "design/file_copy.h"
#include "design/save_file_helper.h"
#include "designer/interface_files.h"
#include "designer/tform11.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// The folder the list's dialog showed last; a CD album's dialog opens there again.
QString& lastPickFolder()
{
    static QString folder;
    return folder;
}

void refuse(const QString& message)
{
    services().beep();
    services().showMessage(message);
}

// The file picked for a row, by its full path, and the text the row got for it.
struct PickedSkin {
    QString file;
    QString stored;
};

// The picks of the list while it is open: set to play mode at OK when the row still names
// them; leaving the list any other way changes no file.
QHash<int, PickedSkin>& pickedSkins()
{
    static QHash<int, PickedSkin> picks;
    return picks;
}

void setPickedSkinsToPlay()
{
    for (auto pick = pickedSkins().cbegin(); pick != pickedSkins().cend(); ++pick) {
        if (Form11->Edits[pick.key()]->text() == pick.value().stored && fileExists(pick.value().file))
            IniFile(pick.value().file)
                .writeString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("true"));
    }
}

}  // namespace

void showInterfaceList(const QStringList& skins)
{
    for (int row = 1; row <= 6; ++row)
        Form11->Edits[row]->setText(skins.value(row - 1));
    Form11->showForm();
}

void TForm11::FormActivate()
{
    shared().InterfaceCutLength = int(Form1->Edit1->text().size());
}

void TForm11::SpeedButtonClick(int row)
{
    SharedVariables& v = shared();
    FileDialogRequest request;
    request.filter = QStringLiteral("介面文件(*.dat)|*.dat");
    request.initialDir = v.CdAlbumFlag == 1 ? lastPickFolder() : Form1->Edit4->text();
    const std::optional<QString> picked = services().openFile(request);
    if (!picked)
        return;
    lastPickFolder() = QFileInfo(nativePath(*picked)).absolutePath();

    v.OpeningInterfacePath = *picked;
    v.PickedInterfaceIni = std::make_unique<IniFile>(*picked);
    IniFile& ini = *v.PickedInterfaceIni;
    const QString keep = ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QString());
    if (keep != QLatin1String("true") && keep != QLatin1String("false")) {
        refuse(QStringLiteral("这不是介面文件，请选择正确的介面文件！"));
        return;
    }
    v.PickedCdFlag = ini.readInteger(QStringLiteral("sys"), QStringLiteral("cdrom"), 0) != 0 ? 1 : 0;
    if (v.PickedCdFlag != v.CdAlbumFlag) {
        refuse(QStringLiteral("这不是同一类型的介面文件！"));
        return;
    }
    // The working file is the design itself: marking it would put the design in play mode.
    if (sameFile(*picked, workingInterfacePath())) {
        refuse(QStringLiteral("不能选择正在设计的介面文件（sys.dat），请选择另存的介面文件！"));
        return;
    }
    // A hard-disk album stores a skin relative to its base folder, so the file must lie inside it.
    if (v.InterfaceCutLength > 0 && !insideProgramFolder(*picked)) {
        refuse(QStringLiteral("介面文件必须在本软件目录内！"));
        return;
    }

    // A hard-disk album stores the path from its base folder as the system stores paths; a CD
    // album the whole path.
    v.ScratchRelativePath = cutToStoredPath(*picked);
    Edits[row]->setText(v.ScratchRelativePath);
    pickedSkins().insert(row, {*picked, v.ScratchRelativePath});
}

void TForm11::BitBtn1Click()
{
    setPickedSkinsToPlay();
    pickedSkins().clear();
    TakeUndoCopy();
    SharedVariables& v = shared();
    v.OpeningInterfacePath = workingInterfacePath();
    v.CurrentInterfaceIni = std::make_unique<IniFile>(v.OpeningInterfacePath);
    v.CurrentInterfacePath = v.OpeningInterfacePath;
    for (int row = 1; row <= 6; ++row)
        v.CurrentInterfaceIni->writeString(QStringLiteral("shell"), QStringLiteral("skins%1").arg(row),
                                           Edits[row]->text());
    closeForm();
    Form3->setEnabled(true);
    Form6->showForm();
    Form7->showForm();
    if (Form49->visible() && Edit1->text() == QLatin1String("\\SKINS\\SKINS4\\skins4.dat"))
        Form49->SpeedButton3Click();
}

void TForm11::Button1Click()
{
    for (int row = 1; row <= 6; ++row)
        Edits[row]->clear();
}

void TForm11::BitBtn2Click()
{
    closeForm();
}

void TForm11::FormClose()
{
    pickedSkins().clear();
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form6->showForm();
    Form7->showForm();
}
