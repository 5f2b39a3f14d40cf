/*
 * Carries out the program's requests to the desktop with Qt: message, input, colour and list
 * boxes, file and folder dialogs, opening links and files, starting programs, the trash, a tray
 * icon, media playback, the screen and display mode, the wallpaper and file associations. Most
 * methods pass straight to a helper; the message boxes are built here with the texts and button
 * order of the system's Chinese boxes and answer with the mb ids. The tray icon is kept in tray_
 * across calls: made at the first add, reconnected on each later one, deleted later on removal and
 * at destruction.
 */
#include "platform/real_services.h"

#include "platform/core/desktop_trash.h"
#include "platform/core/stored_path.h"
#include "platform/desktop_tools.h"
#include "platform/dialog_parent.h"
#include "platform/display_mode.h"
#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/handler_guard.h"
#include "platform/list_box.h"
#include "platform/passing_note.h"
#include "platform/qt_media_backend.h"
#include "platform/system_box.h"
#include "platform/vcl_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QUrl>

namespace {

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

// A message-box button: the id showBox returns for it, its UTF-8 text and the Qt button it stands
// on.
struct BoxButton {
    int id;
    const char* text;
    QMessageBox::StandardButton standard;
};

// The buttons of each message-box kind, in the order and with the texts of the system's
// Chinese message boxes.
QList<BoxButton> boxButtons(int flags)
{
    static const BoxButton ok{mb::IdOk, "确定", QMessageBox::Ok};
    static const BoxButton cancel{mb::IdCancel, "取消", QMessageBox::Cancel};
    static const BoxButton yes{mb::IdYes, "是(&Y)", QMessageBox::Yes};
    static const BoxButton no{mb::IdNo, "否(&N)", QMessageBox::No};
    static const BoxButton abort{mb::IdAbort, "中止(&A)", QMessageBox::Abort};
    static const BoxButton retry{mb::IdRetry, "重试(&R)", QMessageBox::Retry};
    static const BoxButton ignore{mb::IdIgnore, "忽略(&I)", QMessageBox::Ignore};
    // The low four bits choose the buttons; any value without a case here gets OK alone.
    switch (flags & 0xF) {
    case mb::OkCancel:
        return {ok, cancel};
    case mb::AbortRetryIgnore:
        return {abort, retry, ignore};
    case mb::YesNoCancel:
        return {yes, no, cancel};
    case mb::YesNo:
        return {yes, no};
    case mb::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon boxIcon(int flags)
{
    // The next four bits choose the icon; no match gives no icon.
    switch (flags & 0xF0) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int showBox(const QString& text, const QString& caption, int flags)
{
    SystemBox<QMessageBox> box(dialogParent());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);  // the system's texts are never markup
    box.setText(text);
    const QMessageBox::Icon icon = boxIcon(flags);
    box.setIcon(icon);

    const QList<BoxButton> buttons = boxButtons(flags);
    QList<QPushButton*> added;
    for (const BoxButton& button : buttons) {
        // Standard buttons keep their Qt roles; only their texts are replaced.
        QPushButton* pushButton = box.addButton(button.standard);
        pushButton->setText(QString::fromUtf8(button.text));
        added << pushButton;
    }
    // DefButton2 makes the second button the default where there are two or more, e.g. 否 for
    // YesNo; with one button the first stays default.
    box.setDefaultButton((flags & mb::DefButton2) && added.size() > 1 ? added[1] : added.front());

    // Only error and warning boxes beep.
    if (icon == QMessageBox::Critical || icon == QMessageBox::Warning)
        QApplication::beep();
    box.exec();

    // added runs parallel to buttons, so the clicked button's index gives its id.
    const qsizetype clicked = added.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    if (clicked >= 0)
        return buttons[clicked].id;
    // Closed without a button (the window's close box): what Escape would have chosen.
    return buttons.size() == 1 ? buttons.front().id : mb::IdCancel;
}

}  // namespace

RealServices::~RealServices()
{
    // The icon's parent is qApp, so it is deleted here; a null pointer deletes nothing.
    delete tray_.data();
}

int RealServices::messageBox(const QString& text, const QString& caption, int flags)
{
    return showBox(text, caption, flags);
}

void RealServices::showMessage(const QString& text)
{
    // A plain message has the application's display name, OK alone and no icon.
    showBox(text, applicationTitle(), mb::Ok);
}

void RealServices::showList(const QString& text, const QStringList& items)
{
    const std::unique_ptr<QDialog> box = makeListBox(dialogParent(), applicationTitle(), text, items);
    // The list box is owned here and freed when exec returns.
    box->exec();
}

void RealServices::beep()
{
    QApplication::beep();
}

void RealServices::reportError(const QString& text)
{
    showBox(text, applicationTitle(), mb::Ok | mb::IconError);
}

void RealServices::showNote(const QString& text)
{
    showPassingNote(text);
}

std::optional<QString> RealServices::inputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    SystemBox<QInputDialog> dialog(dialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Some captions tell the user something (the default password of a save), so the box is
    // wide enough for its whole caption beside the title bar's icon and buttons, whose font
    // is commonly bold. The dialog's layout fixes its own minimum, so its prompt is widened.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    if (auto* label = dialog.findChild<QLabel*>())
        label->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(caption) + 120);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // Cancel or closing the box gives nullopt, unlike an accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> RealServices::openFile(const FileDialogRequest& request)
{
    const auto files = runFileDialog(request, FileDialogMode::Open);
    // Only the first file of the dialog's answer is returned; no answer gives nullopt.
    return files ? std::optional(files->front()) : std::nullopt;
}

std::optional<QStringList> RealServices::openFiles(const FileDialogRequest& request)
{
    return runFileDialog(request, FileDialogMode::OpenMany);
}

std::optional<QString> RealServices::saveFile(const FileDialogRequest& request)
{
    const auto files = runFileDialog(request, FileDialogMode::Save);
    return files ? std::optional(files->front()) : std::nullopt;
}

std::optional<QString> RealServices::pickFolder(const QString& title, const QString& initialDir)
{
    return runFolderDialog(title, initialDir);
}

std::optional<int> RealServices::pickColor(int initial)
{
    QColorDialog dialog(vclColor(initial), dialogParent());
    // Qt's own dialog, not the desktop's; colours pass in and out through vclColor and
    // vclColorValue.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("颜色"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return vclColorValue(dialog.selectedColor());
}

std::optional<FontDef> RealServices::pickFont(const FontDef& initial)
{
    return runFontDialog(initial, dialogParent());
}

bool RealServices::shellOpen(const QString& target)
{
    // A blank target is refused before any URL is built.
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return false;
    QUrl url;
    const auto startsWith = [&](const char* prefix) {
        return trimmed.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    if (startsWith("http:") || startsWith("https:") || startsWith("mailto:")) {
        url = QUrl(trimmed, QUrl::TolerantMode);
    } else if (startsWith("www.")) {
        url = QUrl(QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
    } else {
        // Anything else is a file path, stored or native, that must exist; it is opened by its
        // absolute file URL.
        const QFileInfo file(nativePath(trimmed));
        if (!file.exists())
            return false;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    // A URL Qt finds invalid gives false without asking the desktop.
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RealServices::startProgram(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    QString path;
    // A name the desktop tools know is replaced by the tool found for it, and fails when this
    // desktop has none; any other name is taken as a path.
    if (const auto tool = desktopToolFor(program)) {
        if (tool->isEmpty())
            return false;
        path = *tool;
    } else {
        path = nativePath(program.trimmed());
    }
    if (path.isEmpty())
        return false;
    // Started detached, so it outlives this call; an empty working folder passes an empty QString,
    // which keeps the current one.
    return QProcess::startDetached(path, arguments, workingDir.isEmpty() ? QString() : nativePath(workingDir));
}

bool RealServices::moveToTrash(const QString& path)
{
    // The freedesktop trash, written by us: this Qt's own move writes the record's path as it
    // stands, so that a name with "%" or a blank is restored under another name.
    return moveToDesktopTrash(path);
}

std::unique_ptr<MediaBackend> RealServices::createMediaBackend()
{
    return std::make_unique<QtMediaBackend>();
}

QSize RealServices::screenSize()
{
    // Without a primary screen, 1024 by 768 is reported.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->size();
    return QSize(1024, 768);
}

bool RealServices::changeDisplayMode(int width, int height)
{
    return changeDisplayModeWithXrandr(width, height);
}

bool RealServices::addTrayIcon(const QIcon& icon, const QString& tip, std::function<void()> onClick)
{
    // No application or no tray on this desktop: false, and no icon is made.
    if (!qApp || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    // An existing icon is reused, its old click handler disconnected so that only the new onClick
    // runs.
    if (tray_)
        QObject::disconnect(tray_, &QSystemTrayIcon::activated, nullptr, nullptr);
    else
        tray_ = new QSystemTrayIcon(qApp);
    tray_->setIcon(icon.isNull() ? QApplication::windowIcon() : icon);
    tray_->setToolTip(tip);
    // Only the left button's click counts; a double click's second press and the context
    // button do nothing.
    QObject::connect(tray_, &QSystemTrayIcon::activated, tray_,
                     [onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason reason) {
                         // An empty onClick is ignored.
                         if (reason == QSystemTrayIcon::Trigger && onClick)
                             runGuarded(onClick);
                     });
    tray_->show();
    return true;
}

bool RealServices::removeTrayIcon()
{
    if (!tray_)
        return false;
    tray_->hide();
    // Later, since the click on the icon may be what removes it.
    tray_->deleteLater();
    // Cleared at once, so a later add makes a new icon instead of touching the one being deleted.
    tray_ = nullptr;
    return true;
}

std::optional<DesktopWallpaper> RealServices::desktopWallpaper()
{
    // Reading, setting and restoring the wallpaper all go to the desktop wallpaperDesktop gives.
    return readDesktopWallpaper(wallpaperDesktop());
}

bool RealServices::setDesktopWallpaper(const QString& picture, bool tiled)
{
    return setDesktopWallpaperFile(wallpaperDesktop(), picture, tiled);
}

bool RealServices::restoreDesktopWallpaper(const DesktopWallpaper& saved)
{
    return writeDesktopWallpaper(wallpaperDesktop(), saved);
}

bool RealServices::registerFileAssociation(const FileAssociation& row)
{
    // The :: calls reach the free functions of the same names, not these methods.
    return ::registerFileAssociation(row);
}

bool RealServices::holdsFileAssociations(const QList<FileAssociation>& rows)
{
    return ::holdsFileAssociations(rows, XdgFolders::current());
}

bool RealServices::restoreFileAssociations()
{
    return ::restoreFileAssociations();
}
