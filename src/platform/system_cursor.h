#pragma once

#include <QCursor>
#include <QString>

#include <optional>

// Stands for the system's cursor set as the picture viewer changes it. The viewer replaced the
// system's normal arrow with a hand cursor of its own; here the replacement covers the program's
// own windows only, and restoring puts back the cursors every window asked for.

// The cursor in a cursor file (".cur", with its hot spot) or an icon file (hot spot in the
// middle); nullopt when the file is missing or holds no picture.
std::optional<QCursor> loadCursorFile(const QString& path);

// Replaces the normal cursor over the program's windows; a second call replaces the first.
void installNormalCursor(const QCursor& cursor);
// Puts the program's own cursors back; does nothing when none was replaced.
void restoreSystemCursors();
// True while a cursor installed by installNormalCursor is in force.
bool normalCursorInstalled();
