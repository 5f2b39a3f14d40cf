#pragma once

#include "platform/core/file_ops.h"

#include <QString>

#include <functional>

// Makes the disk fail the writes and flushes of the files and folders that `where` picks (every
// one when it picks none) with the reason given, for as long as it lives: ENOSPC is a full disk.
class DiskFault {
public:
    explicit DiskFault(int error, std::function<bool(const QString& native)> where = {})
    {
        setDiskFault(
            [error, where = std::move(where)](const QString& native) { return !where || where(native) ? error : 0; });
    }
    ~DiskFault() { setDiskFault({}); }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
};
