/*
 * One shared queue of reports, shown together by tell.
 */
#include "start/startup_reports.h"

#include "platform/services.h"

void StartupReports::tell()
{
    // Emptied first, so reports queued while a box shows wait for the next tell.
    const QList<Item> items = std::exchange(items_, {});
    for (const Item& item : items) {
        if (item.error)
            services().reportError(item.text);
        else
            services().showMessage(item.text);
    }
}

StartupReports& startupReports()
{
    static StartupReports reports;
    return reports;
}
