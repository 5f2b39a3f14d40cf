#pragma once

#include "canvas/canvas_fixture.h"

#include "forms/tform3.h"

#include <QImage>

// The main window's buttons on the canvas: the program started in design or play mode, with
// helpers that place a button as the loader shows one, make an element the current one as the
// mouse does, and write small pictures and files into the program folder.
class ButtonTest : public CanvasTest {
protected:
    // Shows the button of a section at a place, as the loader does for a visible section.
    SpeedButton* place(const QString& section, QRect bounds = QRect(10, 10, 80, 40))
    {
        auto* button = static_cast<SpeedButton*>(Form3->elementComponent(section));
        button->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        button->show();
        return button;
    }

    static void select(const QString& section) { shared().CurrentElement = section; }

    // A small bitmap of one colour at a stored path of the program folder.
    void writeBitmap(const QString& stored, QSize size = QSize(8, 6), QColor color = Qt::red)
    {
        folder.writeBytes(stored, QByteArray());
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(folder.filePath(stored), "BMP"));
    }

    // The program folder's whole path of a stored path, as a file dialog returns it.
    QString picked(const QString& stored) const { return folder.filePath(stored); }

    bool undoTaken() const { return folder.exists(QStringLiteral("\\bak.dat")); }
};
