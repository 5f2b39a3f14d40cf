#pragma once

#include "support/app_fixture.h"

#include <QColor>
#include <QSize>
#include <QString>

// A program folder with the windows created, in which a test writes an interface file as
// "\sys.dat" and runs the interface loader on it, as the start-up does after it has measured
// the screen (1024 x 768).
class LoaderTest : public AppTest {
protected:
    void SetUp() override;

    // Writes "\sys.dat"; the text is the file's INI lines.
    void writeInterface(const QString& text);
    // Creates the windows as the entry does (once) and measures the screen as the start-up does.
    void createWindows();
    // Creates the windows unless a test did, then runs the loader.
    void load();

    // A picture file of one colour; the kind follows the extension (bmp, jpg, png).
    void writePicture(const QString& stored, QSize size, QColor colour);
    // A file that names a picture kind but holds no picture.
    void writeDamagedPicture(const QString& stored);

    // Removes the settings-key values the loader reads, so that every test starts without them.
    static void clearSettingsKey();
    static void writeSettingsValue(const QString& name, int value);

private:
    bool windowsCreated_ = false;
};
