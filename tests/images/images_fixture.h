#pragma once

#include "canvas_specials/specials_fixture.h"

#include <QList>

// The main window with image elements on it: pictures of one colour each, a program folder that
// is also the base folder, and the popup commands driven as the user chooses them.
class ImagesTest : public CanvasSpecialsTest {
protected:
    static inline const QColor kNormal{Qt::red};
    static inline const QColor kHover{Qt::blue};
    static inline const QColor kDefault{Qt::green};

    void SetUp() override
    {
        CanvasSpecialsTest::SetUp();
        writePicture(QStringLiteral("\\pic\\normal.bmp"), QSize(8, 8), kNormal);
        writePicture(QStringLiteral("\\pic\\hover.bmp"), QSize(8, 8), kHover);
        folder.writeText(QStringLiteral("\\sound\\a.wav"), QStringLiteral("RIFF"));
    }

    // The image component of a section.
    static Image* image(const QString& section) { return static_cast<Image*>(Form3->elementComponent(section)); }

    // Shows an element with its normal picture at a place of its own.
    void place(const QString& section, QPoint at = {40, 40}) const
    {
        Image* picture = image(section);
        picture->loadPicture(folder.filePath(QStringLiteral("\\pic\\normal.bmp")));
        picture->setBounds(at.x(), at.y(), 58, 58);
        picture->show();
    }

    // Chooses an item of the image popup menu on an element, as the user does: the element is
    // the current one, the menu fits its items to it as it opens, a check item ticks or unticks
    // itself, then its command runs.
    static void choose(const QString& section, MenuItem* item)
    {
        shared().CurrentElement = section;
        Form3->PopupMenu3Change();
        item->click();
    }
    // The same for a check item that the user finds in the given state before choosing it.
    static void chooseFrom(bool checkedBefore, const QString& section, MenuItem* item)
    {
        item->setChecked(checkedBefore);
        choose(section, item);
    }

    // Opens the file picker's answer: a file of the program folder by its stored path, or none.
    void pickInFolder(const QString& stored) { services->queueOpenFile(folder.filePath(stored)); }

    // Sends a mouse move to an element's handler as its component gets it.
    static void moveOver(const QString& section, ShiftState shift = 0, QPoint at = {3, 3})
    {
        runGuarded([&] { image(section)->events.onMouseMove(shift, at.x(), at.y()); });
    }

    static QColor colour(const QString& section) { return pictureColour(image(section)); }
    // Whether an element shows a picture of about this colour (a JPEG file keeps colours only
    // nearly).
    static bool shows(const QString& section, const QColor& expected)
    {
        const QColor c = colour(section);
        return c.isValid() && qAbs(c.red() - expected.red()) < 16 && qAbs(c.green() - expected.green()) < 16
               && qAbs(c.blue() - expected.blue()) < 16;
    }
    int soundPlays() const { return int(mediaPlays().size()); }
};
