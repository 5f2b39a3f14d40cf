#pragma once

#include <QString>

// Folders of the build and of the sources that tests read. They are compiled into one file only,
// so that a clone in another place builds every other test file from the build cache.

// The program folder the build lays out (the executable and the files it ships with).
QString builtProgramFolder();

// tests/fixtures of the sources: files kept byte for byte as the tests read them.
QString testFixturesFolder();

// A program of tests/support/tools, as built.
QString builtTestTool(const QString& name);
