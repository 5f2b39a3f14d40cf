// The designer's commands on whole interface files: save, load, undo and redo.
#include "designer/interface_files.h"

#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "design/save_file_helper.h"
#include "design/saved_pages.h"
#include "design/undo_state.h"
#include "design/window_alignment.h"
#include "designer/tform32.h"
#include "forms/main_window_size.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/interface_mode.h"

#include "platform/core/file_ops.h"
#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/text_codec.h"
#include "platform/services.h"

#include <QFileInfo>

#include <exception>

namespace {

const QString kSys = QStringLiteral("sys");
const QString kKeep = QStringLiteral("keep");
const QString kInterfaceFilter = QStringLiteral("介面文件(*.dat)|*.dat");
const QString kNotInterfaceFile = QStringLiteral("这不是介面文件，请选择正确的介面文件！");

// The folder the load dialog showed last; a CD album's dialog opens there again.
QString& lastLoadFolder()
{
    static QString folder;
    return folder;
}

// The lines of an interface file as the system's string lists read them: a line ends with CR LF,
// LF or CR, and a break at the very end starts no further line.
QStringList fileLines(const QString& path)
{
    return decodeLocalTextLines(readFileBytes(path));
}

// Validates a picked file and copies it over the working file. The design it replaces becomes
// the undo copy first, and redo goes: undo brings that design back, and redo can never write an
// older text over the loaded interface. The undo copy itself may be picked: its design is read
// before the undo copy takes the one it replaces, so the two change places and nothing is lost.
bool bringInInterfaceFile(const QString& picked)
{
    if (!isInterfaceFile(picked)) {
        services().beep();
        services().showMessage(kNotInterfaceFile);
        return false;
    }
    if (sameFile(picked, undoCopyPath())) {
        const QByteArray undone = readFileBytes(picked);
        TakeUndoCopyExchangingKeptPages();
        writeFileAtomic(workingInterfacePath(), undone);
        return true;
    }
    const SavedBeside saved = savedBeside(picked);
    if (!saved.found) {
        TakeUndoCopy();
    } else {
        // The pages saved with the file replace those of the data folder, which stay with the
        // undo copy of the design they belong to.
        PagesToKeep replaced;
        replaced.names = dataFolderPages();
        for (const QString& name : saved.pages) {
            if (!replaced.names.contains(name, Qt::CaseInsensitive))
                replaced.names.append(name);
        }
        replaced.wholeDataFolder = true;
        TakeUndoCopy(replaced);
    }
    CopyFileChecked(picked, workingInterfacePath());
    bringInSavedBeside(picked, saved);
    return true;
}

// The base folder of stored paths follows the album type of the working file: a CD album
// ([sys] "cdrom" not 0) stores whole paths, a hard-disk album paths from the program folder.
// CanvasIni is opened again on the working file.
void adoptAlbumTypeOfWorkingFile()
{
    SharedVariables& v = shared();
    Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
    const bool cdAlbum = IniFile(workingInterfacePath()).readInteger(kSys, QStringLiteral("cdrom"), 0) != 0;
    v.CdAlbumFlag = cdAlbum ? 1 : 0;
    if (cdAlbum) {
        Form1->Edit1->setText(QString());
        Form1->Edit2->setText(workingInterfacePath());
        reopenCanvasIni(Form1->Edit2->text());
    } else {
        Form1->Edit1->setText(Form1->Edit4->text());
        reopenCanvasIni(Form1->Edit1->text() + Form1->Edit2->text());
    }
}

// The end of a load: the working copy goes to design mode, the canvas is emptied and the
// interface applied, and the designer shows the main window's tools. The menu's load also frees
// a main window that filled the screen; the wizard's keeps it as it is.
void applyLoadedInterface(bool releaseMainWindow)
{
    SharedVariables& v = shared();
    IniFile& canvas = openedIni(v.CanvasIni);
    if (canvas.readString(kSys, kKeep, QString()) == QLatin1String("true"))
        canvas.writeString(kSys, kKeep, QStringLiteral("false"));
    v.WindowAdjustState = 0;
    if (releaseMainWindow)
        setClientAligned(Form3, false);
    Form6->Button2Click();
    applyMainWindowFromSection(canvas);
    Form1->Button1Click();
    Form3->Button11->setCaption(QStringLiteral("vask"));
    Form3->Button11Click();

    Form3->showForm();
    Form15->hideForm();
    Form14->hideForm();
    Form13->hideForm();
    Form6->ToolBar1->show();
    for (ToolBar* bar : {Form6->ToolBar2, Form6->ToolBar3, Form6->ToolBar4, Form6->ToolBar5})
        bar->hide();
    for (MenuItem* group : {Form6->N34, Form6->N35, Form6->N37})
        group->setItemVisible(true);
    Form6->N114->setItemVisible(false);
    Form6->N120->setItemVisible(false);
    if (!Form32->visible())
        Form7->showForm();
    Form6->Label1->setCaption(QStringLiteral("2"));
    if (canvas.readString(QStringLiteral("rimform"), QStringLiteral("visible"), QStringLiteral("false"))
        == QLatin1String("true"))
        Form29->showForm();
}

void loadFromMenu()
{
    if (!askToSaveFirst(QStringLiteral("载入新介面时当前介面将删除，\n\r"
                                       "建议您先保存介面再进行此操作！\n\r"
                                       "您是否保存介面呢？")))
        return;

    SharedVariables& v = shared();
    FileDialogRequest request;
    request.filter = kInterfaceFilter;
    request.initialDir = v.CdAlbumFlag == 1 ? lastLoadFolder() : Form1->Edit4->text();
    const std::optional<QString> picked = services().openFile(request);
    if (!picked)
        return;
    lastLoadFolder() = QFileInfo(nativePath(*picked)).absolutePath();
    if (!bringInInterfaceFile(*picked))
        return;
    adoptAlbumTypeOfWorkingFile();
    applyLoadedInterface(true);
}

void loadForWizard()
{
    if (!bringInInterfaceFile(Form32->Label9->caption()))
        return;
    SharedVariables& v = shared();
    v.CdAlbumFlag = 0;
    Form1->Edit1->setText(Form1->Edit4->text());
    Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
    reopenCanvasIni(workingInterfacePath());
    applyLoadedInterface(false);
}

// Undo and redo apply the working file again after it was exchanged; since a load can be undone,
// the album type comes back with the design.
void reapplyWorkingInterface()
{
    adoptAlbumTypeOfWorkingFile();
    IniFile& canvas = openedIni(shared().CanvasIni);
    Form6->Button2Click();
    applySpriteWindowFromSection(canvas);
    applyMainWindowFromSection(canvas);
    Form1->Button1Click();
}

void hideSpriteOverAlbumWindows()
{
    if (Form14->visible() || Form15->visible())
        Form29->hideForm();
}

}  // namespace

void writeFileLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeLocalText(line) + "\r\n";
    writeFileAtomic(path, bytes);
}

int askYesNoCancel(const QString& text)
{
    return services().messageBox(text, QStringLiteral("提示"), mb::YesNoCancel | mb::IconInformation);
}

std::optional<QString> askInterfaceSaveTarget()
{
    FileDialogRequest request;
    request.filter = kInterfaceFilter;
    request.defaultExt = QStringLiteral("dat");
    request.initialDir = Form1->Edit4->text();
    // A saved interface never replaces one of the program's own files: over the undo copy it
    // would hand the next undo a played interface, over "soft3.dat" it would end the albums'
    // player. The dialog asks again.
    for (;;) {
        const std::optional<QString> target = services().saveFile(request);
        if (!target || !programOwnFile(*target))
            return target;
        sayProgramOwnFile(*target);
    }
}

void saveInterfaceCopy(const QString& target)
{
    DesignSaving design(target);
    CopyFileChecked(workingInterfacePath(), target);
    IniFile(target).writeString(kSys, kKeep, QStringLiteral("true"));
    design.commit();
    design.sayLeftOut();
}

bool saveInterfaceAs()
{
    bool saved = false;
    keepingDesignMode([&saved] {
        const std::optional<QString> target = askInterfaceSaveTarget();
        if (!target)
            return;
        if (!fileExists(*target) || confirmOverwrite()) {
            saveInterfaceCopy(*target);
            saved = true;
        }
    });
    return saved;
}

bool askToSaveFirst(const QString& question)
{
    services().beep();
    const int answer = askYesNoCancel(question);
    if (answer == mb::IdYes)
        return saveInterfaceAs();
    return answer == mb::IdNo;
}

bool confirmOverwrite()
{
    services().beep();
    return askYesNoCancel(QStringLiteral("当前文件存在，是否复盖当前文件？")) == mb::IdYes;
}

void keepingDesignMode(const std::function<void()>& steps)
{
    std::exception_ptr failure;
    try {
        steps();
    } catch (...) {
        failure = std::current_exception();
    }
    IniFile(workingInterfacePath()).writeString(kSys, kKeep, QStringLiteral("false"));
    if (failure)
        std::rethrow_exception(failure);
}

void reopenCanvasIni(const QString& path)
{
    shared().CanvasIni = std::make_unique<IniFile>(path);
}

void applyMainWindowFromSection(const IniFile& ini)
{
    const QString section = QStringLiteral("form3");
    if (ini.readString(section, QStringLiteral("picture"), QString()) == QLatin1String("true")) {
        const QString picture = Form1->Edit1->text() + ini.readString(section, QStringLiteral("picline"), QString());
        if (fileExists(picture)) {
            Image* background = Form3->Images[1];
            background->setProportional(ini.readInteger(section, QStringLiteral("proportional"), 0) != 0);
            background->show();
            try {
                background->loadPicture(picture);
            } catch (const PlatformError& error) {
                services().reportError(error.message());
            }
        }
    }
    const QString align = ini.readString(section, QStringLiteral("align"), QString());
    if (align == QLatin1String("alclient")) {
        setClientAligned(Form3, true);
    } else if (align == QLatin1String("alnone")) {
        setClientAligned(Form3, false);
        Form3->setTop(ini.readInteger(section, QStringLiteral("top"), 25));
        Form3->setLeft(ini.readInteger(section, QStringLiteral("left"), 25));
        Form3->setHeight(ini.readInteger(section, QStringLiteral("height"), 555));
        Form3->setWidth(ini.readInteger(section, QStringLiteral("width"), 750));
    } else if (align != QLatin1String("auto") && !isClientAligned(Form3)) {
        // A design that neither places nor sizes its main window shows it as a start with it
        // does, not at the size of the design shown before ("auto" is sized by the loader).
        Form3->resize(kMainWindowBuiltSize);
    }
    Form3->setColor(ini.readInteger(section, QStringLiteral("color"), 0));
}

void TForm6::N6Click()
{
    saveInterfaceAs();
}

void TForm6::N5Click()
{
    if (Form32->visible())
        loadForWizard();
    else
        loadFromMenu();
}

void TForm6::followUndoState()
{
    QObject::connect(&UndoState::instance(), &UndoState::changed, this, [this](bool canUndo, bool canRedo) {
        N17->setEnabled(canUndo);
        N18->setEnabled(canRedo);
    });
}

void TForm6::N17Click()
{
    SharedVariables& v = shared();
    setClientAligned(Form3, false);
    setClientAligned(Form13, false);
    if (v.WindowAdjustState == 1)
        v.WindowAdjustState = 2;
    if (Form3->visible())
        v.UndoShownWindow = 3;
    if (Form14->visible())
        v.UndoShownWindow = 14;
    if (Form15->visible())
        v.UndoShownWindow = 15;
    Memo3->setLines(fileLines(workingInterfacePath()));
    // The pages kept with the undo copy come back with its design; those they replace are kept
    // for redo. A copy that fails puts them back.
    const bool pagesComeBack = keptPagesGoWith(KeptPagesSide::Undo);
    if (pagesComeBack)
        exchangeKeptPages(KeptPagesSide::Redo);
    try {
        CopyFileChecked(undoCopyPath(), workingInterfacePath());
    } catch (const PlatformError&) {
        if (pagesComeBack)
            exchangeKeptPages(KeptPagesSide::Undo);
        throw;
    }
    reapplyWorkingInterface();
    UndoState::instance().set(false, true);
    switch (v.UndoShownWindow) {
    case 3:
        Form3->showForm();
        break;
    case 14:
        Form14->showForm();
        break;
    case 15:
        Form15->showForm();
        break;
    default:
        break;
    }
    v.UndoShownWindow = 0;
    hideSpriteOverAlbumWindows();
}

void TForm6::N18Click()
{
    SharedVariables& v = shared();
    if (v.WindowAdjustState == 1)
        v.WindowAdjustState = 2;
    const bool pagesComeBack = keptPagesGoWith(KeptPagesSide::Redo);
    CopyFileChecked(workingInterfacePath(), undoCopyPath());
    if (pagesComeBack)
        exchangeKeptPages(KeptPagesSide::Undo);
    try {
        writeFileLines(workingInterfacePath(), Memo3->lines());
    } catch (const PlatformError&) {
        if (pagesComeBack)
            exchangeKeptPages(KeptPagesSide::Redo);
        throw;
    }
    reapplyWorkingInterface();
    UndoState::instance().set(true, false);
    hideSpriteOverAlbumWindows();
}

void applySpriteWindowFromSection(const IniFile& ini)
{
    if (ini.readString(QStringLiteral("rimform"), QStringLiteral("visible"), QStringLiteral("false"))
        != QLatin1String("true"))
        return;
    SharedVariables& v = shared();
    const QString move = QStringLiteral("move");
    v.RimOffsetTop = ini.readInteger(move, QStringLiteral("move0.top"), 0);
    v.RimOffsetLeft = ini.readInteger(move, QStringLiteral("move0.left"), 0);
    Form29->setTop(v.RimOffsetTop + Form3->top());
    Form29->setLeft(v.RimOffsetLeft + Form3->left());
    const QString picture = Form1->Edit1->text() + ini.readString(move, QStringLiteral("pic0"), QString());
    if (fileExists(picture)) {
        // A damaged sprite picture is reported; the rest of the interface still comes back.
        try {
            Form29->Image1->loadPicture(picture);
        } catch (const PlatformError& error) {
            services().reportError(error.message());
        }
    }
    const Picture& shown = Form29->Image1->picture();
    if (!shown.isNull()) {
        Form29->setHeight(shown.height());
        Form29->setWidth(shown.width());
    }
    Form29->Button1Click();
    Form29->showForm();
}
