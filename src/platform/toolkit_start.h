#pragma once

#include <QByteArray>

// The toolkit's start on the desktop. A toolkit that finds no display ends the process with an
// abort after several lines of its own; while a guard lives, that ends the program instead with
// the guard's one line on the error output and exit code 1. What the toolkit says while it starts
// is held back and passed on when the guard goes, so a start that succeeds loses nothing.
class ToolkitStartGuard {
public:
    explicit ToolkitStartGuard(QByteArray failureLine);
    ~ToolkitStartGuard();
    ToolkitStartGuard(const ToolkitStartGuard&) = delete;
    ToolkitStartGuard& operator=(const ToolkitStartGuard&) = delete;
};
