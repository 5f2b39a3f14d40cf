#include "loader/screen_fit.h"

#include "forms/shared_variables.h"

#include "platform/controls/image.h"

void fitPictureToScreen(Image* image)
{
    const SharedVariables& v = shared();
    const QSize screen(v.ScreenWidth, v.ScreenHeight);
    const QSize natural = image->picture().size();
    if (screen.isEmpty() || natural.isEmpty()
        || (natural.width() <= screen.width() && natural.height() <= screen.height()))
        return;
    const QSize fitted = natural.scaled(screen, Qt::KeepAspectRatio);
    image->setPicture(
        Picture(image->picture().image().scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
