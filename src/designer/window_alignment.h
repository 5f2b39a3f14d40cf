#pragma once

class QWidget;

// A window aligned to the client area fills the screen, as the system's client-aligned windows
// do; switching the alignment off leaves the window where and as large as it is.
bool isClientAligned(const QWidget* window);
void setClientAligned(QWidget* window, bool on);
