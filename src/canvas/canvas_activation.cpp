// The main window's activation, its window region and its temporary folder.
#include "canvas/focus_frame.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "model/interface_mode.h"

#include "platform/core/stored_path.h"

#include <QDir>

namespace {

const QString kSys = QStringLiteral("sys");
const QString kKeep = QStringLiteral("keep");
// What the two guard edits hold once their part of the first activation has run.
const QString kFirstBlockDone = QStringLiteral("Orvanel");
const QString kSecondBlockDone = QStringLiteral("Quellmark");

}  // namespace

void TForm3::FormActivate()
{
    SharedVariables& v = shared();
    if (Edit4->text().isEmpty()) {
        v.WindowAdjustState = 0;
        v.PagedPictureKind.clear();

        // The element menus open only in design mode; outside it the text box gets the empty
        // menu, so that a right click on it opens nothing at all.
        if (Form6->visible()) {
            for (int i : {1, 2, 3, 4, 5, 6, 8})
                PopupMenus[i]->setAutoPopup(true);
            Form29->PopupMenu1->setAutoPopup(true);
        } else if (!PopupMenus[6]->autoPopup()) {
            PopupMenus[7]->setAutoPopup(true);
            Memo1->setPopupMenu(PopupMenus[7]);
        }

        v.OpeningInterfacePath = Form1->Edit1->text() + Form1->Edit2->text();
        v.CanvasIni = std::make_unique<IniFile>(v.OpeningInterfacePath);
        IniFile& canvas = *v.CanvasIni;

        if (openedIni(v.StartupSysIni).readBool(kSys, QStringLiteral("cdrom"), false)) {
            v.CdAlbumFlag = 1;
            Edit1->clear();
        } else {
            v.CdAlbumFlag = 0;
        }

        // A file whose "keep" is "err" shows only the window's visible elements.
        if (canvas.readString(kSys, kKeep, QString()) == QLatin1String("err")
            && canvas.readBool(QStringLiteral("form3"), QStringLiteral("visible"), false)) {
            Images[2]->hide();
            Images[1]->hide();
            CutWindowRegion();
        }

        v.OpenedIniPath = Form1->Edit4->text() + QStringLiteral("\\data\\sbutton1.ini");
        v.ButtonPageIni = std::make_unique<IniFile>(v.OpenedIniPath);

        const bool play = playsInterface(canvas);
        if (!play)
            Form13->PopupMenu1->setAutoPopup(true);
        if (Images[58]->visible())
            Timer2->setEnabled(true);
        if (play)
            Button11Click();
        if (canvas.readString(QStringLiteral("rimform"), QStringLiteral("visible"), QStringLiteral("false"))
            == QLatin1String("true"))
            Form29->showForm();
        Edit4->setText(kFirstBlockDone);
    }

    if (Edit3->text().isEmpty()) {
        // The music switch's caption that the loader chose is the music's start state. A song
        // that cannot be opened ends the activation here, so the next one tries it again.
        const IniFile& canvas = openedIni(v.CanvasIni);
        if (Form15->SpeedButton37->caption()
            == canvas.readString(QStringLiteral("music"), QStringLiteral("caption"), QString())) {
            v.AlbumSongIndex = 0;
            const QString song = Form1->Edit1->text()
                                 + canvas.readString(QStringLiteral("song"), QStringLiteral("song0"), QString());
            if (playsInterface(canvas)
                && canvas.readString(QStringLiteral("song"), QStringLiteral("play"), QStringLiteral("no"))
                       == QLatin1String("yes")
                && fileExists(song)) {
                MediaPlayer2->setFileName(song);
                MediaPlayer2->open();
                MediaPlayer2->play();
            }
        }
        Edit3->setText(kSecondBlockDone);
    }
}

void TForm3::CutWindowRegion()
{
    // The region is in the window's own coordinates. The desktop draws the main window's frame
    // outside the window here, so the frame part of the system's region (the window's whole
    // rectangle less its client area) is empty, and each visible control counts by its own
    // rectangle. The focus frame is no control of the design.
    QRegion region;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden() && !qobject_cast<FocusFrame*>(child))
            region += child->geometry();
    }
    setWindowRegion(region);
}

void TForm3::RestoreWindowRegion()
{
    restoreWindowRegion();
}

QString TForm3::GetTempDirectory() const
{
    return QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator();
}
