#pragma once

#include <QByteArray>
#include <QString>

// What the benchmarks share: writing their made-up files, the window thread's own time, and the
// main window as every run but the first finds it.

// Writes a file, making its folders first.
void writeFile(const QString& path, const QByteArray& bytes);

// The CPU time of the calling thread, in milliseconds: the interface thread's work without the
// waits for decoding threads.
double interfaceThreadCpuMs();

// Hides every element of the main window, as a load finds them after the first.
void hideAllElements();

// The windows made as the entry makes them for a viewer start on a full HD screen, with the
// settings store in `folder` and the picture written there as "photo.jpg", alone in its folder.
void startViewerOn(const QString& folder, const QByteArray& jpeg);
