#include "support/x_server.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>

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
    // The server picks a display number no other server holds and tells it when it is ready, so
    // tests that run side by side each get a server of their own. It keeps its state when its
    // last client leaves, as the screen is read after the program has left it.
    process_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    size_ = screen;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning && !process_.canReadLine())
        process_.waitForReadyRead(100);
    if (!process_.canReadLine())
        return false;
    display_ = ":" + process_.readLine().trimmed();
    return display_.size() > 1;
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
