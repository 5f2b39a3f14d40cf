/*
 * Loads start-up pictures and starts the start-up video, turning each platform error into a queued
 * start-up report instead of letting it escape.
 */
#include "start/startup_pictures.h"

#include "forms/tform1.h"
#include "start/startup_reports.h"

#include "platform/controls/image.h"
#include "platform/core/platform_error.h"

bool loadStartupPicture(Image* image, const QString& path)
{
    try {
        image->loadPicture(path);
        return true;
    } catch (const PlatformError& error) {
        startupReports().error(error.message());
        return false;
    }
}

void playStartupVideo(TForm1* window, const QString& path)
{
    window->MediaPlayer1->setFileName(path);
    try {
        window->MediaPlayer1->open();
    } catch (const PlatformError& error) {
        startupReports().error(error.message());
        return;
    }
    // The panel is sized and shown only after the open succeeded, so a failed open never uncovers
    // it.
    window->Panel1->setGeometry(window->rect());
    window->MediaPlayer1->setDisplay(window->Panel1);
    window->Panel1->show();
    window->Panel1->raise();
    window->MediaPlayer1->play();
}
