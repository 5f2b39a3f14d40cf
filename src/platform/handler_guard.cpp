#include "platform/handler_guard.h"

#include "platform/core/platform_error.h"
#include "platform/services.h"

#include <exception>
#include <new>

void runGuarded(const std::function<void()>& handler)
{
    if (!handler)
        return;
    // The report itself must not throw out of the guard either: a failing error box would
    // otherwise end the process from inside the event loop.
    auto report = [](const QString& text) {
        try {
            services().reportError(text);
        } catch (...) {
        }
    };
    try {
        handler();
    } catch (const PlatformError& error) {
        report(error.message());
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("操作失败：内存不足。"));
    } catch (const std::exception& error) {
        // The library's own text is English; it stays in brackets for whoever looks into it.
        report(QStringLiteral("操作失败：程序内部出错（%1）。").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        report(QStringLiteral("操作失败：发生了未知的错误。"));
    }
}
