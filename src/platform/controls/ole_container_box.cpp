/*
 * Gives a container object, held as the member container, a widget face. The picker embeds a file
 * through it, a double click runs its primary verb, and paintEvent draws its object's file icon
 * and name, or only the frame while it is empty.
 */
#include "platform/controls/ole_container_box.h"

#include "platform/services.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

OleContainerBox::OleContainerBox(QWidget* parent) : VclControl<QWidget>(parent)
{
    events.onDblClick = [this] {
        if (!container.isEmpty())
            container.doPrimaryVerb();
    };
}

bool OleContainerBox::insertObjectDialog()
{
    FileDialogRequest request;
    request.title = QStringLiteral("插入对象");
    request.filter = QStringLiteral("所有文件 (*.*)|*.*");
    const std::optional<QString> picked = services().openFile(request);
    if (!picked)
        return false;
    // If insertFile throws, there is no repaint and true is not returned.
    container.insertFile(*picked);
    update();
    return true;
}

void OleContainerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (container.isEmpty())
        return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(container.objectName()));
    const QRect iconRect(width() / 2 - 16, height() / 2 - 28, 32, 32);
    icon.paint(&painter, iconRect);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(4, iconRect.bottom() + 4, width() - 8, 20), Qt::AlignHCenter | Qt::AlignTop,
                     container.objectName());
}
