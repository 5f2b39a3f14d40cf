/*
 * Shows a folder tree as a flat, indented list and pairs it with a box of places that stand for
 * drives. DirectoryListBox keeps a cleaned absolute path and builds its lines lazily: setDirectory
 * marks them unread and reads them at once only when visible, while showEvent and pathOfLine read
 * them when needed. Each line keeps its folder path under Qt::UserRole and its depth under
 * kDepthRole, which IndentDelegate turns into an indent. setDirList links list and box both ways:
 * choosing a place calls the list's setDirectory, which calls the box's setDrive back.
 */
#include "platform/controls/directory_list_box.h"

#include "platform/core/stored_path.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// One above Qt::UserRole, which holds each line's folder path.
constexpr int kDepthRole = Qt::UserRole + 1;
// Pixels per depth step; a line at depth 3 is drawn 36 pixels in.
constexpr int kIndent = 12;

// Each line is drawn one step further in than the folder above it.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * kIndent);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The hint grows by the same indent, so the horizontal scroll range covers the indented
        // text.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kDepthRole).toInt() * kIndent, 0);
    }
};

// Whether folder lies in place (or is it), on whole path components.
bool holds(const QString& place, const QString& folder)
{
    // The top holds every absolute folder; without this case place+"/" would be "//" and match
    // nothing.
    if (place == QLatin1String("/"))
        return true;
    // On whole components: "/media/usb" holds "/media/usb/photos" but not "/media/usb2".
    return folder == place || folder.startsWith(place + QLatin1Char('/'));
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : VclControl<QListWidget>(parent)
{
    resize(145, 97);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    QObject::connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* line) {
        // Going through setDirectory means activating a line also updates the drive box and runs
        // onChange.
        runGuarded([&] { setDirectory(line->data(Qt::UserRole).toString()); });
    });
}

bool DirectoryListBox::setDirectory(const QString& folder)
{
    const QFileInfo info(nativePath(folder));
    // An empty path or one that is no folder leaves directory_, the lines and the drive box
    // untouched.
    if (folder.isEmpty() || !info.isDir())
        return false;
    // Cleaning drops "." and ".." and any trailing slash, so "/tmp/./a/" and "/tmp/a" compare
    // equal below.
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = path != directory_;
    directory_ = path;
    // Marked unread even when the folder is the same, so setting it again refreshes the lines;
    // onChange still runs only on a real change.
    linesRead_ = false;
    if (isVisible())
        readFolder();
    if (driveBox_)
        driveBox_->setDrive(directory_);
    if (changed && onChange)
        runGuarded(onChange);
    return true;
}

void DirectoryListBox::readFolder()
{
    linesRead_ = true;
    clear();
    if (directory_.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto addLine = [this](const QIcon& icon, int depth, const QString& text, const QString& path) {
        auto* line = new QListWidgetItem(icon, text, this);
        line->setData(Qt::UserRole, path);
        line->setData(kDepthRole, depth);
        return line;
    };

    // Example "/home/user/pics": lines "/" (depth 0), home (1), user (2), pics (3), then the
    // folders inside pics at depth 4.
    QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    addLine(open, 0, QStringLiteral("/"), QStringLiteral("/"));
    QString path;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        addLine(open, i + 1, parts[i], path);
    }
    // The current folder's own line is highlighted before the lines of the folders inside it are
    // added.
    setCurrentRow(count() - 1);

    const QDir dir(directory_);
    // Without QDir::Hidden, entryList leaves hidden folders out.
    const QStringList inside = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // At the top the base is empty, so children become "/name" and not "//name".
    const QString base = directory_ == QLatin1String("/") ? QString() : directory_;
    for (const QString& name : inside)
        addLine(closed, int(parts.size()) + 1, name, base + QLatin1Char('/') + name);
}

void DirectoryListBox::showEvent(QShowEvent* event)
{
    if (!linesRead_)
        readFolder();
    VclControl<QListWidget>::showEvent(event);
}

QString DirectoryListBox::selectedDirectory() const
{
    // While lines are unread they may still belong to an earlier folder, so the current folder is
    // given instead.
    const QListWidgetItem* line = linesRead_ ? currentItem() : nullptr;
    return line ? line->data(Qt::UserRole).toString() : directory_;
}

QString DirectoryListBox::pathOfLine(int row)
{
    if (!linesRead_)
        readFolder();
    const QListWidgetItem* line = item(row);
    return line ? line->data(Qt::UserRole).toString() : QString();
}

DriveComboBox::DriveComboBox(QWidget* parent) : VclControl<QComboBox>(parent)
{
    resize(145, 22);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        if (dirList_)
            runGuarded([&] { dirList_->setDirectory(itemText(index)); });
    });
}

QStringList DriveComboBox::driveRoots()
{
    // "/" comes first; home follows unless it equals "/" or is no folder; then the ready mounted
    // volumes under the listed prefixes, without duplicates, sorted without regard to case.
    QStringList roots{QStringLiteral("/")};
    const QString home = QDir::cleanPath(QDir::homePath());
    if (!roots.contains(home) && QFileInfo(home).isDir())
        roots.append(home);
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(volume.rootPath());
        const bool removable = root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/"))
                               || root.startsWith(QLatin1String("/run/media/"));
        if (volume.isValid() && volume.isReady() && removable && !roots.contains(root) && !volumes.contains(root))
            volumes.append(root);
    }
    volumes.sort(Qt::CaseInsensitive);
    return roots + volumes;
}

QString DriveComboBox::drive()
{
    fill();
    return currentText();
}

void DriveComboBox::setDrive(const QString& folder)
{
    folder_ = folder;
    // Before the first fill the folder is only remembered; fill() shows its place.
    if (filled_)
        showDriveOf(folder);
}

void DriveComboBox::showEvent(QShowEvent* event)
{
    fill();
    VclControl<QComboBox>::showEvent(event);
}

void DriveComboBox::fill()
{
    if (filled_)
        return;
    filled_ = true;
    addItems(driveRoots());
    showDriveOf(folder_);
}

void DriveComboBox::showDriveOf(const QString& folder)
{
    // The longest place holding the folder wins: for "/home/u/x" with "/" and "/home/u", "/home/u"
    // is chosen. Since "/" holds every folder, a filled box always has a candidate.
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        if (holds(itemText(i), folder) && (best < 0 || itemText(i).size() > itemText(best).size()))
            best = i;
    }
    setCurrentIndex(best);
}

void DriveComboBox::setDirList(DirectoryListBox* list)
{
    dirList_ = list;
    if (list) {
        // Linking back lets the list's setDirectory move the box; setDrive shows the list's
        // current place at once.
        list->driveBox_ = this;
        setDrive(list->directory());
        // The shown path follows the highlighted line, so the box repaints when that line moves.
        QObject::connect(list, &QListWidget::currentRowChanged, this, [this] { update(); });
    }
}

void DriveComboBox::setShowsFolderPath(bool on)
{
    showsFolderPath_ = on;
    update();
}

QString DriveComboBox::shownText()
{
    if (showsFolderPath_ && dirList_)
        return dirList_->selectedDirectory();
    return drive();
}

void DriveComboBox::paintEvent(QPaintEvent* event)
{
    if (!showsFolderPath_ || !dirList_) {
        VclControl<QComboBox>::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and arrow are drawn normally; only the label is drawn again with the path in place
    // of the place's text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // A long path keeps its beginning and its end, where the album's own folder is.
    option.currentText = fontMetrics().elidedText(shownText(), Qt::ElideMiddle, field.width());
    // No item icon is drawn beside the path.
    option.currentIcon = QIcon();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
