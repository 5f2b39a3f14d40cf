// The format converter's window: choosing the pictures and the target type, starting a save in
// place or a save as, its folder chooser TForm48, and its close.
#include "design/menu_dialogs.h"
#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"
#include "platform/file_filter.h"
#include "platform/services.h"
#include "viewer/picture_checks.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform42.h"
#include "viewer/tform47.h"
#include "viewer/tform48.h"

#include <QDir>
#include <QFileInfo>

namespace {

// True when a folder of the converter is the picture manager's folder, so that the manager
// must read it again.
bool isManagerFolder(const QString& folder)
{
    // Both sides go through the same nativePath and cleanPath, so the added separator does not
    // keep equal folders from matching.
    const QString manager = Form42->Edit1->text() + QLatin1Char('\\');
    return QDir::cleanPath(nativePath(folder)) == QDir::cleanPath(nativePath(manager));
}

QString withTrailingSeparator(const QString& folder)
{
    // convertFile builds each source as ConverterFolder plus an entry, so the folder must end in a
    // separator.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString TForm47::batchLine() const
{
    return QStringLiteral("当前打开图片%1个，将转换为%2格式！")
        .arg(ConverterNames.size())
        .arg(shared().ConverterTargetType);
}

// Only file names are kept, so every selected file is read from the folder of the first one.
void TForm47::XP_Button1Click()
{
    FileDialogRequest request;
    request.title = QStringLiteral("打开");
    request.filter = pictureFileFilter({QStringLiteral("*.ptt"), QStringLiteral("*.pst")});
    request.initialDir = Form42->Edit1->text();
    request.multiSelect = true;
    const std::optional<QStringList> files = services().openFiles(request);
    if (!files || files->isEmpty())
        return;
    SharedVariables& v = shared();
    v.ConverterFolder = withTrailingSeparator(QDir::cleanPath(QFileInfo(nativePath(files->first())).absolutePath()));
    ConverterNames.clear();
    QStringList shown;
    for (const QString& file : *files) {
        ConverterNames.append(QFileInfo(nativePath(file)).fileName());
        shown.append(shownPath(ConverterNames.last()));
    }
    Memo2->setLines(shown);
    // The position is the index, so 5 files give a maximum of 4, which the last tick reaches.
    FlatProgressBar1->setMax(int(ConverterNames.size()) - 1);
    // The target type changes only when the list has a selection; otherwise the earlier type
    // stays.
    if (FlatComboBox1->itemIndex() >= 0)
        v.ConverterTargetType = FlatComboBox1->text();
    Label3->setCaption(batchLine());
    XP_Button2->setEnabled(true);
    XP_Button3->setEnabled(true);
}

void TForm47::FlatComboBox1Change()
{
    const QString type = FlatComboBox1->text();
    // A PST always needs a password: Edit1 is enabled and filled with the default. A PTT password
    // is optional, behind XP_CheckBox1; other types take none, and both are hidden.
    if (type == u"Pst") {
        XP_CheckBox1->hide();
        Edit1->setEnabled(true);
        Edit1->show();
        Edit1->setText(QString::fromLatin1(defaultPstPassword));
    } else if (type == u"Ptt") {
        XP_CheckBox1->setChecked(false);
        Edit1->clear();
        XP_CheckBox1->show();
        Edit1->show();
    } else {
        XP_CheckBox1->setChecked(false);
        Edit1->clear();
        XP_CheckBox1->hide();
        Edit1->hide();
    }
    shared().ConverterTargetType = type;
    Label3->setCaption(batchLine());
}

void TForm47::XP_CheckBox1Click()
{
    Edit1->setEnabled(XP_CheckBox1->checked());
}

void TForm47::XP_Button2Click()
{
    // Nothing starts while a save as is running.
    if (Timer2->enabled())
        return;
    SharedVariables& v = shared();
    XP_Button2->setEnabled(false);
    XP_Button3->setEnabled(false);
    FlatProgressBar1->show();
    if (isManagerFolder(v.ConverterFolder))
        Form42->Edit2->setText(QStringLiteral("Orvanel"));
    v.ConverterIndex = 0;
    Label4->setCaption(QStringLiteral("0/%1").arg(ConverterNames.size()));
    Label4->show();
    // The loader's remembered PST password is cleared, so this run starts without one.
    pictureFileLoader().clearPstPassword();
    NotConverted.clear();
    NoTargetType = false;
    // The state is reset before the timer starts, and runStopped_ is cleared so that dialog pauses
    // can restart the timer.
    runStopped_ = false;
    Timer1->setEnabled(true);
}

void TForm47::XP_Button3Click()
{
    // One run at a time: a save in place is going on.
    if (Timer1->enabled())
        return;
    // The converter stays disabled while Form48 is open; the close of Form48 enables it again.
    setEnabled(false);
    // The folders as they are now, also those made since the chooser was last open.
    Form48->ShellTreeView1->setRoot(Form48->ShellTreeView1->root());
    // Selecting the source folder scrolls the tree to it before the selection is cleared.
    if (!shared().ConverterFolder.isEmpty() && Form48->ShellTreeView1->selectPath(shared().ConverterFolder)) {
        if (QTreeWidgetItem* node = Form48->ShellTreeView1->currentItem())
            Form48->ShellTreeView1->scrollToItem(node);
    }
    // The user chooses the folder: nothing is selected for him.
    Form48->ShellTreeView1->clearSelection();
    Form48->ShellTreeView1->setCurrentItem(nullptr);
    Form48->showForm();
    Form48->activateForm();
}

// Called by Form48's XP_Button1Click once the chosen folder has passed its checks and the chooser
// has closed.
void TForm47::Button1Click()
{
    SharedVariables& v = shared();
    v.ConverterTargetFolder = withTrailingSeparator(Form48->ShellTreeView1->selectedPath());
    FlatProgressBar1->show();
    if (isManagerFolder(v.ConverterTargetFolder))
        Form42->Edit2->setText(QStringLiteral("Orvanel"));
    v.ConverterIndex = 0;
    Label4->setCaption(QStringLiteral("0/%1").arg(ConverterNames.size()));
    Label4->show();
    setEnabled(true);
    NotConverted.clear();
    NoTargetType = false;
    runStopped_ = false;
    Timer2->setEnabled(true);
}

void TForm47::XP_Button6Click()
{
    closeForm();
}

void TForm47::FormClose(CloseAction&)
{
    // runStopped_ keeps a dialog still open from restarting either timer; the report appears only
    // if a run was going on.
    const bool running = Timer1->enabled() || Timer2->enabled();
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    runStopped_ = true;
    // What a save in place converted before the close is settled as at its end.
    settleOriginals();
    if (running)
        reportRun();
    // The return goes to the manager when it is shown, otherwise to the menu dialog.
    if (Form42->visible()) {
        Form42->ReturnFromDialog();
    } else {
        returnFromMenuDialog();
    }
    FlatProgressBar1->hide();
    Label4->hide();
}

void TForm47::ShowFromDesigner()
{
    showForm();
    setAsideForMenuDialog();
    activateForm();
}

// An empty or unwritable folder is refused with a message, and the chooser stays open. XP_Button3
// is disabled before the save as starts; endRun of that save enables it again.
void TForm48::XP_Button1Click()
{
    const QString folder = ShellTreeView1->selectedPath();
    if (folder.isEmpty()) {
        services().beep();
        services().showMessage(QStringLiteral("请选择保存图片的文件夹。"));
        return;
    }
    if (!QFileInfo(folder).isWritable()) {
        services().beep();
        services().showMessage(
            QStringLiteral("文件夹“%1”不能写入，请选择其他文件夹。").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    Form47->XP_Button3->setEnabled(false);
    closeForm();
    Form47->Button1Click();
}

void TForm48::XP_Button2Click()
{
    closeForm();
}

void TForm48::FormClose(CloseAction&)
{
    Form47->setEnabled(true);
}
