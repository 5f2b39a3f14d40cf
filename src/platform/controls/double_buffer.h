#pragma once

class QWidget;

// A window that paints double-buffered, so that animated pictures on it do not flicker. Qt's
// windows always compose in a back buffer; the switch is kept so that the settings that set it
// can read it back.
bool doubleBuffered(const QWidget* window);
void setDoubleBuffered(QWidget* window, bool on);
