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

// Runs the benchmarks of a program that shows the viewer's windows on a full-HD screen, headless
// (the windows made by the benchmarks go at the end, and their services with them); returns the
// program's exit code.
int runViewerBenchmarks(int argc, char** argv);
