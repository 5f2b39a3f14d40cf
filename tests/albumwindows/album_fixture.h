#pragma once

#include "canvas/canvas_fixture.h"

#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform4.h"
#include "forms/tform5.h"
#include "forms/tform9.h"

#include "platform/core/ini_file.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

// The album windows in a temporary program folder: the program started on "\sys.dat" in design
// mode (designer and palette shown) or in play mode, with the window under test shown and
// activated, as a click of the user would activate it.
class AlbumWindowsTest : public CanvasTest {
protected:
    void open(Form* window)
    {
        window->showForm();
        Form::resetActiveForm();
        window->activateForm();
    }

    // The screen measured as the start-up measures it (the scripted screen is 1024 x 768).
    void measureScreen()
    {
        Form2->Button1Click();
        shared().ScreenWidth = Form2->Label1->caption().toInt();
        shared().ScreenHeight = Form2->Label2->caption().toInt();
    }

    // A key of the working interface file as it is on disk now.
    QString stored(const QString& section, const QString& name) const
    {
        return IniFile(folder.filePath(QStringLiteral("\\sys.dat")))
            .readString(section, name, QStringLiteral("<none>"));
    }

    // A bitmap of one colour in the program folder.
    void writeBitmap(const QString& storedPath, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QDir().mkpath(QFileInfo(folder.filePath(storedPath)).absolutePath());
        ASSERT_TRUE(image.save(folder.filePath(storedPath), "BMP"));
    }

    // An empty file where a sound or link is expected.
    void touch(const QString& storedPath) { folder.writeBytes(storedPath, QByteArray("x")); }

    // A stored path as the album's handlers join it to the base folder.
    static QString albumPath(const QString& storedPath) { return Form1->Edit1->text() + storedPath; }

    int callsOf(const char* kind) const { return int(services->callsOf(QLatin1String(kind)).size()); }
};
