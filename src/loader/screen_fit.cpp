/*
 * Scales a picture larger than the shared screen size down to fit it, then sizes a window to its
 * picture and centres it on the screen.
 */
#include "loader/screen_fit.h"

#include "forms/shared_variables.h"

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/core/rounding.h"

void fitPictureToScreen(Image* image)
{
    const SharedVariables& v = shared();
    const QSize screen(v.ScreenWidth, v.ScreenHeight);
    const QSize natural = image->picture().size();
    // An empty screen size or empty picture gives nothing to fit, and a picture within both
    // dimensions is left untouched.
    if (screen.isEmpty() || natural.isEmpty()
        || (natural.width() <= screen.width() && natural.height() <= screen.height()))
        return;
    // A 3000x1000 picture on a 1920x1080 screen becomes 1920x640, keeping its proportions.
    const QSize fitted = natural.scaled(screen, Qt::KeepAspectRatio);
    image->setPicture(
        Picture(image->picture().image().scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void sizeWindowToPicture(Form* window, Image* picture)
{
    fitPictureToScreen(picture);
    picture->setAlign(Align::None);
    picture->setAutoSize(true);
    // With auto-size on, the element takes its picture's size, so the window reaches exactly to
    // the element's right and bottom edges.
    window->setWidth(picture->left() + picture->width());
    window->setHeight(picture->top() + picture->height());
    const SharedVariables& v = shared();
    window->moveTo(centredStart(0, v.ScreenWidth, picture->picture().width()),
                   centredStart(0, v.ScreenHeight, picture->picture().height()));
}
