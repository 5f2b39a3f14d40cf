/*
 * Spins the Qt event loop, for at most ten seconds, until a condition holds; pagePicturesLanded
 * waits until PagePictures of Form3 reports nothing on its way.
 */
#include "support/run_events.h"

#include "forms/tform3.h"
#include "player/page_pictures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

bool runEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

bool pagePicturesLanded()
{
    return runEventsUntil([] { return !PagePictures::of(*Form3).onTheirWay(); });
}
