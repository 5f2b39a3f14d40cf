#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// A window aligned to the client area fills the screen, as the system's client-aligned windows
// do; switching the alignment off leaves the window where and as large as it is.
bool isClientAligned(const QWidget* window);
void setClientAligned(QWidget* window, bool on);

// While designing, the main window lies beside the palette and below the designer window, so
// that neither covers its elements: a main window placed under either moves right of the
// palette and below the designer, as far as the screen leaves room for it. Only the window
// moves; the place its interface file stores stays. A client-aligned main window stays.
void keepCanvasClearOfTools();

// The place the designer showed the main window at is for showing only: [form3] "top" and
// "left" take the window's place only once the user moved it from there (a drag, the window
// manager, a dialog that placed it). Nothing when it stands where the designer put it.
std::optional<QPoint> mainWindowPlaceMovedByUser();
