// The interface switch: a played album carries up to six further interfaces ("skins", [shell]
// "skins1" .. "skins6" of its own "\sys.dat") and each click moves it on to the next one, in
// place of the one shown; the settings key's "Skins" remembers the interface in use.
#include "design/canvas_mode.h"
#include "design/window_alignment.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "loader/current_interface.h"
#include "model/interface_mode.h"
#include "model/settings_key.h"
#include "player/design_dialogs.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <array>

namespace {

const QString kSysDat = QStringLiteral("\\sys.dat");
const QString kShell = QStringLiteral("shell");
const QString kForm3 = QStringLiteral("form3");
const QString kMove = QStringLiteral("move");
// SkinIndex of the album's own "\sys.dat"; "0" .. "5" load "skins1" .. "skins6".
const QChar kOwnInterface = QLatin1Char('6');

QChar skinDigit(const QString& index)
{
    return index.isEmpty() ? QChar() : index.at(0);
}

// "0" .. "5": one of the album's skins.
bool isSkinDigit(QChar digit)
{
    return digit >= QLatin1Char('0') && digit <= QLatin1Char('5');
}

// "Skins" 0 .. 6 becomes SkinIndex; another number, or a key that cannot be opened, leaves it.
void readSkinIndex()
{
    SharedVariables& v = shared();
    SettingsKey key;
    if (!key.isOpen())
        return;
    if (!key.exists(settingsvalue::Skins)) {
        v.SkinIndex = QStringLiteral("0");
        return;
    }
    const std::optional<int> skins = key.integer(settingsvalue::Skins);
    if (skins && *skins >= 0 && *skins <= 6)
        v.SkinIndex = QString::number(*skins);
}

// Names the interface that SkinIndex selects in the start-up window's Edit2. A skin entry that is
// empty, names the album's own file or no existing file gives way to "\sys.dat".
void nameSelectedInterface()
{
    SharedVariables& v = shared();
    const QChar digit = skinDigit(v.SkinIndex);
    if (isSkinDigit(digit)) {
        const QString key = QStringLiteral("skins%1").arg(digit.digitValue() + 1);
        Form1->Edit2->setText(openedIni(v.StartupSysIni).readString(kShell, key, QString()));
    } else if (digit == kOwnInterface) {
        Form1->Edit2->setText(kSysDat);
    }
    if (digit != kOwnInterface && Form1->Edit2->text() == kSysDat)
        Form1->Edit2->clear();
    if (!fileExists(interfaceFilePath(Form1->Edit2->text()))) {
        Form1->Edit2->setText(kSysDat);
        v.SkinIndex = QString(kOwnInterface);
    }
}

// Chooses the interface the click moves to and returns its file. A skin that is no played
// interface file would turn the album into a design: it is passed over with a message, and the
// switch moves on to the next interface of the cycle, at the latest the album's own one.
QString chooseInterfaceFile()
{
    SharedVariables& v = shared();
    for (;;) {
        nameSelectedInterface();
        const QString file = interfaceFilePath(Form1->Edit2->text());
        const QChar digit = skinDigit(v.SkinIndex);
        if (!isSkinDigit(digit) || playsInterface(IniFile(file)))
            return file;
        services().beep();
        services().showMessage(
            QStringLiteral("“%1”不是播放用的介面文件，已跳过，转到下一个介面。").arg(nativePath(file)));
        v.SkinIndex = QString(QChar(digit.unicode() + 1));
    }
}

// Points CanvasIni at the chosen file. The file's "cdrom" decides whether the album is a CD album
// from now on, and so whether its stored paths are whole or lie in the program folder.
void openChosenInterface(const QString& file)
{
    SharedVariables& v = shared();
    if (v.CdAlbumFlag == 1 && Form1->Edit2->text() == kSysDat)
        Form1->Edit2->setText(file);
    v.OpeningInterfacePath = file;
    v.CanvasIni = std::make_unique<IniFile>(file);
    setCdAlbum(v.CanvasIni->readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false));
}

// The main window's background, alignment, bounds and colour, which the loader leaves to the
// caller.
void applyMainWindowLook(const IniFile& ini)
{
    const QString base = Form1->Edit1->text();
    if (ini.readString(kForm3, QStringLiteral("picture"), QString()) == QLatin1String("true")) {
        const QString picture = base + ini.readString(kForm3, QStringLiteral("picline"), QString());
        if (fileExists(picture)) {
            Image* background = Form3->Images[1];
            background->setProportional(ini.readBool(kForm3, QStringLiteral("proportional"), false));
            background->show();
            background->loadPicture(picture);
        }
    }
    const QString align = ini.readString(kForm3, QStringLiteral("align"), QString());
    if (align == QLatin1String("alclient")) {
        setClientAligned(Form3, true);
    } else if (align == QLatin1String("alnone")) {
        setClientAligned(Form3, false);
        Form3->setTop(ini.readInteger(kForm3, QStringLiteral("top"), 25));
        Form3->setLeft(ini.readInteger(kForm3, QStringLiteral("left"), 25));
        Form3->setHeight(ini.readInteger(kForm3, QStringLiteral("height"), 555));
        Form3->setWidth(ini.readInteger(kForm3, QStringLiteral("width"), 750));
    }
    Form3->setColor(ini.readInteger(kForm3, QStringLiteral("color"), 0));
}

// The sprite window of the new interface, at its offset from the main window, with its first
// picture; its walk starts again at its next activation.
void applySpriteWindow(const IniFile& ini)
{
    SharedVariables& v = shared();
    if (ini.readString(QStringLiteral("rimform"), QStringLiteral("visible"), QStringLiteral("false"))
        != QLatin1String("true")) {
        Form29->closeForm();
        return;
    }
    v.RimOffsetTop = ini.readInteger(kMove, QStringLiteral("move0.top"), 0);
    v.RimOffsetLeft = ini.readInteger(kMove, QStringLiteral("move0.left"), 0);
    Form29->setTop(v.RimOffsetTop + Form3->top());
    Form29->setLeft(v.RimOffsetLeft + Form3->left());
    const QString picture = Form1->Edit1->text() + ini.readString(kMove, QStringLiteral("pic0"), QString());
    if (fileExists(picture))
        Form29->Image1->loadPicture(picture);
    Form29->setHeight(Form29->Image1->picture().height());
    Form29->setWidth(Form29->Image1->picture().width());
    Form29->Button1Click();
    Form29->Edit1->clear();
    Form29->showForm();
}

// The system-settings window's switches keep the position the user gave them in this run.
void restoreSwitchCaptions(const IniFile& ini)
{
    const std::array<std::pair<const char*, SpeedButton*>, 4> switches = {{{"music", Form15->SpeedButton37},
                                                                           {"wav", Form15->SpeedButton38},
                                                                           {"lines", Form15->SpeedButton39},
                                                                           {"ende", Form15->SpeedButton40}}};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const QString section = QLatin1String(switches[i].first);
        const int state = shared().SwitchCaptionState[i];
        if (state == 1)
            switches[i].second->setCaption(ini.readString(section, QStringLiteral("caption"), QString()));
        else if (state == 2)
            switches[i].second->setCaption(ini.readString(section, QStringLiteral("caption2"), QString()));
    }
}

void storeSkinIndex()
{
    const QChar digit = skinDigit(shared().SkinIndex);
    SettingsKey key;
    if (!key.isOpen())
        return;
    if (isSkinDigit(digit))
        key.writeInteger(settingsvalue::Skins, digit.digitValue() + 1);
    else if (digit == kOwnInterface)
        key.writeInteger(settingsvalue::Skins, 0);
}

}  // namespace

void TForm3::InterfaceSwitchClick(const QString& section)
{
    playElementSound(section, QStringLiteral("sound"));
    if (!canvasPlayMode())
        return;
    SharedVariables& v = shared();
    // The new interface brings its own geometry; the next adjust click enlarges from there.
    if (v.WindowAdjustState == 1)
        v.WindowAdjustState = 2;

    readSkinIndex();
    openChosenInterface(chooseInterfaceFile());
    const IniFile& ini = *v.CanvasIni;

    Form6->Button2Click();
    applyMainWindowLook(ini);
    applySpriteWindow(ini);
    Form1->Button1Click();
    restoreSwitchCaptions(ini);
    Timer2->setEnabled(Images[58]->visible());

    // The start element of the new interface is pressed without its click sound.
    Button11->setCaption(QStringLiteral("Quellmark"));
    Button11Click();
    storeSkinIndex();
}

void TForm3::InterfaceListClick()
{
    const IniFile& ini = openedIni(shared().CanvasIni);
    QStringList skins;
    for (int k = 1; k <= 6; ++k)
        skins.append(ini.readString(kShell, QStringLiteral("skins%1").arg(k), QString()));
    Form6->hide();
    Form7->hide();
    setEnabled(false);
    Form29->setEnabled(false);
    designDialogs().showInterfaceList(skins);
}

void TForm3::N58Click()
{
    InterfaceListClick();
}
