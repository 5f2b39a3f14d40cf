#include "viewer/start_picture.h"

#include "forms/program_environment.h"
#include "model/settings_key.h"
#include "platform/core/launch_handover.h"
#include "platform/fitted_image.h"
#include "platform/services.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11_picture_window.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_prefetch.h"

#include "platform/picture.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>

namespace {

// The decodes of the start's picture, with what they were begun for: the picture, the screen
// in device pixels and the display mode.
struct StartDecode {
    std::unique_ptr<PicturePrefetch> decodes;
    QString picture;
    QSize screen;
    bool ownSize = true;
};

StartDecode& startDecode()
{
    static StartDecode decode;
    return decode;
}

std::unique_ptr<X11PictureWindow>& startFrame()
{
    static std::unique_ptr<X11PictureWindow> frame;
    return frame;
}

// The frame shown before the toolkit started: where, and for which decode.
struct EarlyFrame {
    QRect area;
    const PicturePrefetch* decodes = nullptr;
};

EarlyFrame& earlyFrame()
{
    static EarlyFrame frame;
    return frame;
}

bool shownAtOwnSize()
{
    return SettingsKey().integer(settingsvalue::Picshowpic).value_or(0) == 0;
}

// Begins decoding the picture for the screen, unless that decode runs already.
void beginDecode(const QString& picture, QSize screen)
{
    // The display mode the browser starts in, as its activation reads it.
    const bool ownSize = shownAtOwnSize();
    StartDecode& current = startDecode();
    if (current.decodes && current.picture == picture && current.screen == screen && current.ownSize == ownSize)
        return;
    auto decodes = std::make_unique<PicturePrefetch>();
    if (ownSize) {
        // The whole picture beside the part shown first, which every other use of it needs.
        decodes->prefetchShown(picture, screen);
        decodes->prefetch(picture, QSize());
    } else {
        decodes->prefetchFitted(picture, screen);
    }
    current = StartDecode{std::move(decodes), picture, screen, ownSize};
}

}  // namespace

const PicturePrefetch* beginEarlyStartPictureDecode(const QStringList& commandLine, QSize screen)
{
    // The toolkit takes its own options out of the command line later; a guess that is not the
    // picture the program is started with costs a decode that nothing takes.
    for (const QString& argument : commandLine) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        if (!screen.isValid())
            return nullptr;
        beginDecode(argument, screen);
        return startDecode().decodes.get();
    }
    return nullptr;
}

void beginStartPictureDecode()
{
    const QStringList& arguments = programEnvironment().arguments;
    if (arguments.isEmpty()) {
        startDecode() = StartDecode();
        return;
    }
    const QSize screen = services().screenSize();
    const qreal ratio = screenRatio();
    beginDecode(arguments.first(), QSize(qRound(screen.width() * ratio), qRound(screen.height() * ratio)));
}

PicturePrefetch* takeStartPictureDecode()
{
    return startDecode().decodes.release();
}

void showStartFrame()
{
    // The browser that takes over is an X window too, on the same screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        endStartFrame();
        return;
    }
    const EarlyFrame early = std::exchange(earlyFrame(), EarlyFrame());
    if (startFrame()) {
        // The keys pressed in it go to the browser, whether it stays or another replaces it.
        startFrame()->passKeys();
        if (early.decodes == startDecode().decodes.get() && screenRatio() == 1
            && early.area == QRect(screenOrigin(), startDecode().screen))
            return;
    }
    startFrame().reset();
    showStartFrameOn(qgetenv("DISPLAY"));
}

namespace {

// The decode's picture as the browser's first frame shows it, and where its top left lies in a
// window of `window` (its own pixels) at `ratio` device pixels to one, in device pixels; waits
// for the decode. Nothing when the picture could not be decoded.
struct FramePicture {
    QImage image;
    QPoint at;
};
std::optional<FramePicture> framePicture(QSize window, qreal ratio)
{
    const StartDecode& decode = startDecode();
    const QSize screen = decode.screen;
    const std::optional<ScaledPicture> picture = decode.ownSize ? decode.decodes->takeShown(decode.picture, screen)
                                                                : decode.decodes->takeFitted(decode.picture, screen);
    if (!picture || picture->image.isNull())
        return std::nullopt;
    QImage image = picture->image;
    QPoint at;
    if (decode.ownSize) {
        // At its own size, centred in the window's pixels; of it the part decoded.
        const QSize own = ownSizeOnWindow(picture->naturalSize, ratio);
        at = onDevice(QPoint(centredIn(window.width(), own.width()), centredIn(window.height(), own.height())), ratio)
             + picture->part.topLeft();
    } else {
        // Fitted, as the browser's picture control draws it.
        const QRect fitted = bestFitLayout(screen).drawnRect(picture->naturalSize, true);
        if (image.size() != fitted.size())
            image = fittedImage(image, fitted.size());
        at = fitted.topLeft();
    }
    return FramePicture{image, at};
}

// Shows the decode's picture over `area` of the X screen (device pixels) for a window of
// `window` (its own pixels) at `ratio` device pixels to one.
void showFrame(const QByteArray& display, const QRect& area, QSize window, qreal ratio)
{
    if (!startDecode().decodes)
        return;
    // The window manager maps the window while the picture decodes; over the launcher's frame of
    // the same picture, the window comes once the picture has decoded, and keeps the launcher's
    // pixels until it draws its own.
    const bool overLauncher = launcherFrameShown();
    std::optional<FramePicture> picture;
    if (overLauncher && !(picture = framePicture(window, ratio)))
        return;
    std::unique_ptr<X11PictureWindow> frame = X11PictureWindow::showBlack(display, area, true, overLauncher);
    if (!frame)
        return;
    if (!overLauncher)
        picture = framePicture(window, ratio);
    if (picture && frame->drawPicture(picture->image, picture->at)) {
        startFrame() = std::move(frame);
        endLauncherFrame();
    }
}

}  // namespace

void beginEarlyStartFrame(const QStringList& commandLine, const QByteArray& display, bool toolkitOnX)
{
    const X11PictureWindow::ScreenFacts screen = X11PictureWindow::screenFacts(display);
    const bool unscaled = toolkitOnX && !screen.primary.isEmpty() && x11ToolkitUnscaled(screen.xftDpi);
    const PicturePrefetch* decodes = beginEarlyStartPictureDecode(commandLine,
                                                                  unscaled ? screen.primary.size() : screen.size);
    if (!decodes || !unscaled)
        return;
    // The toolkit's start costs tens of milliseconds; the picture need not wait for it.
    showFrame(display, screen.primary, screen.primary.size(), 1);
    if (startFrame())
        earlyFrame() = EarlyFrame{screen.primary, decodes};
}

void showStartFrameOn(const QByteArray& display)
{
    // The decode was begun for the display mode and screen the browser starts in.
    const QSize screen = startDecode().screen;
    showFrame(display, QRect(screenOrigin(), screen), services().screenSize(), screenRatio());
}

bool startFrameShown()
{
    return startFrame() != nullptr || launcherFrameShown();
}

void passStartFrameKeysTo(QWidget* browser)
{
    if (QWindow* window = browser->windowHandle())
        X11PictureWindow::passKeysTo(window);
}

void endStartFrame()
{
    startFrame().reset();
    earlyFrame() = EarlyFrame();
    endLauncherFrame();
}
