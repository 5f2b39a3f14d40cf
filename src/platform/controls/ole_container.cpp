/*
 * Holds at most one embedded object, a file name with the file's bytes, in object_, which every
 * method reads or replaces. insertObjectDialog and loadFromFile fill it and repaint. saveToFile
 * writes it encoded. doVerb writes the bytes to a scratch folder and asks the desktop to open that
 * copy. The double-click handler and paintEvent both check for emptiness first.
 */
#include "platform/controls/ole_container.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

OleContainer::OleContainer(QWidget* parent) : VclControl<QWidget>(parent)
{
    // A double click on an empty container does nothing; calling doVerb would throw instead.
    events.onDblClick = [this] {
        if (!isEmpty())
            doVerb();
    };
}

bool OleContainer::insertObjectDialog()
{
    FileDialogRequest request;
    request.title = QStringLiteral("插入对象");
    request.filter = QStringLiteral("All (*.*)|*.*");
    const std::optional<QString> picked = services().openFile(request);
    if (!picked)
        return false;
    OleObject object;
    // Only the bare file name is kept, taken from the native form of the picked path; the folder
    // it came from is dropped.
    object.fileName = QFileInfo(nativePath(*picked)).fileName();
    object.bytes = readFileBytes(*picked);
    // object_ is assigned only after the bytes are read, so an exception from readFileBytes leaves
    // the previous object in place.
    object_ = object;
    update();
    return true;
}

void OleContainer::saveToFile(const QString& path) const
{
    if (!object_)
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    writeFileAtomic(path, encodeOleObject(*object_));
}

void OleContainer::loadFromFile(const QString& path)
{
    // Both calls finish before the assignment, so an exception from either one leaves the current
    // object untouched.
    object_ = decodeOleObject(readFileBytes(path));
    update();
}

void OleContainer::doVerb()
{
    if (!object_)
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    // Each run gets a folder of its own, so that two objects with one name never meet.
    QDir scratch(privateTempDir());
    // The folder is named after this container's address in hex. The same container reuses one
    // folder, and containers alive together get different ones.
    const QString folder = QStringLiteral("object-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    scratch.mkpath(folder);
    const QString copy = scratch.filePath(folder + QLatin1Char('/') + object_->fileName);
    // Running the object again overwrites the earlier copy in the same place.
    writeFileAtomic(copy, object_->bytes);
    if (!services().shellOpen(copy))
        throw PlatformError(QStringLiteral("无法打开附件“%1”。").arg(object_->fileName));
}

void OleContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!object_)
        return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(object_->fileName));
    // The 32-pixel icon is centred horizontally, with its top 28 pixels above the middle. For
    // example, in a 100×80 box it spans x 34–65 and y 12–43, and the name's line starts at y 47.
    const QRect iconRect(width() / 2 - 16, height() / 2 - 28, 32, 32);
    icon.paint(&painter, iconRect);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(4, iconRect.bottom() + 4, width() - 8, 20), Qt::AlignHCenter | Qt::AlignTop,
                     object_->fileName);
}
