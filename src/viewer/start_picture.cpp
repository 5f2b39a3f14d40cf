#include "viewer/start_picture.h"

#include "forms/program_environment.h"
#include "model/settings_key.h"
#include "platform/services.h"
#include "platform/x11_picture_window.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_prefetch.h"

#include <QGuiApplication>

#include <memory>

namespace {

std::unique_ptr<PicturePrefetch>& startDecodes()
{
    static std::unique_ptr<PicturePrefetch> decodes;
    return decodes;
}

std::unique_ptr<X11PictureWindow>& startFrame()
{
    static std::unique_ptr<X11PictureWindow> frame;
    return frame;
}

bool shownAtOwnSize()
{
    return SettingsKey().integer(settingsvalue::Picshowpic).value_or(0) == 0;
}

}  // namespace

void beginStartPictureDecode()
{
    const QStringList& arguments = programEnvironment().arguments;
    if (arguments.isEmpty())
        return;
    // The display mode the browser starts in, as its activation reads it.
    auto decodes = std::make_unique<PicturePrefetch>();
    if (shownAtOwnSize())
        decodes->prefetchShown(arguments.first(), services().screenSize());
    else
        decodes->prefetch(arguments.first(), decodeCover(true));
    startDecodes() = std::move(decodes);
}

PicturePrefetch* takeStartPictureDecode()
{
    return startDecodes().release();
}

void showStartFrame()
{
    // The browser that takes over is an X window too, on the same screen.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        showStartFrameOn(qgetenv("DISPLAY"));
}

void showStartFrameOn(const QByteArray& display)
{
    PicturePrefetch* decodes = startDecodes().get();
    if (!decodes || !shownAtOwnSize())
        return;
    const QSize screen = services().screenSize();
    const std::optional<ScaledPicture> picture = decodes->takeShown(programEnvironment().arguments.first(), screen);
    if (!picture || picture->image.isNull())
        return;
    // Where the browser draws it: the picture at its own size, centred, and of it the part decoded.
    QPoint at(centredIn(screen.width(), picture->naturalSize.width()),
              centredIn(screen.height(), picture->naturalSize.height()));
    if (!picture->part.isNull())
        at += picture->part.topLeft();
    startFrame() = X11PictureWindow::show(display, picture->image, at);
}

bool startFrameShown()
{
    return startFrame() != nullptr;
}

void endStartFrame()
{
    startFrame().reset();
}
