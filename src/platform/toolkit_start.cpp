/*
 * Routes every toolkit message through holdMessage while a guard lives: ordinary messages wait in
 * a file-wide list, and a fatal one prints the guard's line and exits with code 1. The destructor
 * puts back the earlier handler and replays the held messages in their order.
 */
#include "platform/toolkit_start.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QByteArray failure;
QList<HeldMessage> held;
QtMessageHandler previous = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(failure.constData(), stderr);
        std::fflush(stderr);
        // std::_Exit ends at once, running no destructors and no atexit handlers.
        std::_Exit(1);
    }
    held.append({type, text});
}

}  // namespace

ToolkitStartGuard::ToolkitStartGuard(QByteArray failureLine)
{
    failure = std::move(failureLine);
    held.clear();
    previous = qInstallMessageHandler(holdMessage);
}

ToolkitStartGuard::~ToolkitStartGuard()
{
    qInstallMessageHandler(previous);
    const QMessageLogContext context;
    for (const HeldMessage& message : std::as_const(held))
        qt_message_output(message.type, context, message.text);
    held.clear();
}
