#include "support/x_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

XServer::~XServer()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        process_.waitForFinished(5000);
    }
}

bool XServer::start(QSize screen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return false;
    // The first display number that no server holds.
    int number = 140;
    while (number < 400 && (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
                            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))))
        ++number;
    display_ = ":" + QByteArray::number(number);
    size_ = screen;
    process_.start(xvfb, {QString::fromLatin1(display_), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!process_.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        xcb_connection_t* connection = xcb_connect(display_.constData(), nullptr);
        const bool up = !xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        if (up)
            return true;
        QThread::msleep(20);
    }
    return false;
}

QImage XServer::screen() const
{
    xcb_connection_t* connection = xcb_connect(display_.constData(), nullptr);
    QImage result;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, uint16_t(size_.width()),
                          uint16_t(size_.height()), ~0u),
            nullptr);
        if (reply) {
            const QImage pixels(xcb_get_image_data(reply), size_.width(), size_.height(), size_.width() * 4,
                                QImage::Format_RGB32);
            // The server leaves the pixels' top byte as it likes; the colours alone are compared.
            result = pixels.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return result;
}
