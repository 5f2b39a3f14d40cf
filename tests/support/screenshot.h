#pragma once

#include <QString>

class QWidget;

// Renders a window (shown or hidden) to "<name>.png" in the folder named by the environment
// variable MORPHALUX_SCREENSHOTS (default: the build folder's "screenshots") and returns the
// file's path; empty when it cannot be written.
QString saveScreenshot(QWidget* window, const QString& name);
