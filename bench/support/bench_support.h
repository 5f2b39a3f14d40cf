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

// Runs the benchmarks of a program that shows the viewer's windows, headless (the windows made by
// the benchmarks go at the end, and their services with them); returns the program's exit code.
int runViewerBenchmarks(int argc, char** argv);
// The windows made as the entry makes them for a viewer start on a full HD screen, with the
// settings store in `folder`, started on `picture`.
void startViewerAt(const QString& folder, const QString& picture);
// As startViewerAt, on the picture written in `folder` as "photo.jpg", alone in its folder.
void startViewerOn(const QString& folder, const QByteArray& jpeg);
