// The music settings window in design mode: the file association, the music switch and folder,
// and its close, which gives the designer its windows back.
#include "design/menu_dialogs.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/settings_key.h"
#include "platform/core/platform_error.h"
#include "platform/core/program_folder.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"
#include "viewer/music_steps.h"
#include "viewer/tform37.h"

// Packs the five values into one association record for the platform service; a false result
// becomes a PlatformError, which XP_Button1Click catches.
void RegisterFileAssociation(const QString& extension, const QString& typeName, const QString& description,
                             const QString& iconFile, const QString& programPath)
{
    if (!services().registerFileAssociation({extension, typeName, description, iconFile, programPath}))
        throw PlatformError(QStringLiteral("文件关联出现问题！"));
}

// The rows are written in order; those written before a failure stay written. When the program
// already opens every kind through its association, the user may have the openers from before
// back instead.
void TForm37::XP_Button1Click()
{
    // The restore offer comes only when the service reports every row already held and the user
    // answers Yes, with No as the default; any other case registers the rows.
    if (services().holdsFileAssociations(QList<FileAssociation>(AssociationRows.begin(), AssociationRows.end()))
        && services().messageBox(QStringLiteral("本软件已是这些图像文件的打开程序。\n是否恢复关联之前的打开程序？"),
                                 QStringLiteral("文件关联"), mb::YesNo | mb::IconQuestion | mb::DefButton2)
               == mb::IdYes) {
        Label2->setCaption(services().restoreFileAssociations() ? QStringLiteral("已恢复原来的打开程序！")
                                                                : QStringLiteral("文件关联出现问题！"));
        Label2->show();
        // Returning leaves the rows unregistered; the label tells whether the restore worked.
        return;
    }
    try {
        for (const FileAssociation& row : AssociationRows)
            RegisterFileAssociation(row.extension, row.typeName, row.description, row.iconFile, row.programPath);
        Label2->setCaption(QStringLiteral("文件关联已设置！"));
    } catch (const PlatformError&) {
        Label2->setCaption(QStringLiteral("文件关联出现问题！"));
    }
    Label2->show();
}

void TForm37::XP_Button2Click()
{
    SettingsKey key;
    // Nothing is written when the settings key could not be opened, but the window closes either
    // way; unchecked, the folder is stored as the text "none".
    if (key.isOpen()) {
        if (XP_CheckBox1->checked()) {
            key.writeText(settingsvalue::Song, musicFolder());
            key.writeFlag(settingsvalue::Song2, true);
        } else {
            key.writeFlag(settingsvalue::Song2, false);
            key.writeText(settingsvalue::Song, QStringLiteral("none"));
        }
    }
    closeForm();
}

void TForm37::XP_CheckBox1Click()
{
    // The drive, folder and song lists follow the music switch together.
    const bool on = XP_CheckBox1->checked();
    DriveComboBox1->setEnabled(on);
    DirectoryListBox1->setEnabled(on);
    FileListBox1->setEnabled(on);
}

void TForm37::FormActivate()
{
    // Each activation refreshes every row's program and icon, so XP_Button1Click registers the
    // current program; ".jpg" gives jpg.ico in Data\pic under Form1->Edit4's folder.
    const QString program = programToStart(programCommand());
    for (FileAssociation& row : AssociationRows) {
        row.programPath = program;
        row.iconFile = nativePath(Form1->Edit4->text() + QLatin1String("\\Data\\pic\\") + row.extension.mid(1)
                                  + QLatin1String(".ico"));
    }
}

// Closing also stops the next-song timer, puts the lyrics bar away and closes the player, so a
// song played from this window ends with it.
void TForm37::FormClose(CloseAction&)
{
    Label2->hide();
    returnFromMenuDialog();
    Timer1->setEnabled(false);
    HideLyricsBar();
    MediaPlayer1->close();
}

void TForm37::ShowFromDesigner()
{
    // The window is shown before the designer's windows are set aside, then takes focus.
    showForm();
    setAsideForMenuDialog();
    activateForm();
}
