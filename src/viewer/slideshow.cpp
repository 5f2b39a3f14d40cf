// The image browser's slideshow: the transition surface covers the window and leads from
// picture to picture with a randomly chosen effect, one step an interval after each transition
// ended; and auto play, which moves the ordinary display on at the same interval.
#include "forms/shared_variables.h"
#include "platform/core/platform_error.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_prefetch.h"
#include "viewer/tform27.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform40.h"

#include <QRandomGenerator>
#include <QScopeGuard>

namespace {

// A random effect 0 .. 149, as the browser draws it.
int randomStyle()
{
    return int(QRandomGenerator::global()->bounded(transitionStyleCount));
}

}  // namespace

void Tform27::N3Click()
{
    if (N3->checked()) {
        StartSlideshow();
        return;
    }
    // Unticked: the slideshow ends where it is, without reloading the picture and without the
    // bars; a transition still running finishes unseen.
    StopAutoPlay();
    Form38->hide();
    Form39->hide();
    Form40->hide();
    Timer3->setEnabled(false);
    PicShow1->hide();
    Timer1->setEnabled(true);
    InstallBrowseCursor();
}

void Tform27::StartSlideshow()
{
    StopAutoPlay();
    Form38->hide();
    Form39->hide();
    Form40->hide();
    N3->setChecked(true);
    Timer2->setEnabled(false);
    PicShow1->show();
    PicShow1->raise();
    Timer3->setEnabled(true);
    RestoreSystemCursors();
    // The first transition leads to the picture the browser shows; at its own size when the
    // surface shows pictures at their own size, and whole. One decoded smaller or in part is
    // decoded whole first, for the browser too, and the transition starts when it has come.
    const bool whole = !PicShow1->stretch() || !ShownPicturePart.isNull();
    const QString path = ShownPicturePath;
    if (!whole || path.isEmpty()) {
        startSlide(0);
        return;
    }
    showWhenDecoded(path, nullptr, QSize(), PictureTargets::SurfaceOnly, nullptr, [this, path](bool shown) {
        if (shown && ShownPicturePath == path && PicShow1->picture().size() == ShownPictureSize)
            setImagePicture(PicShow1->picture().image(), ShownPictureSize, path);
        if (N3->checked())
            startSlide(0);
    });
}

void Tform27::startSlide(int style)
{
    PicShow1->setStyle(style);
    PicShow1->execute();
    prefetchNextSlide();
}

void Tform27::prefetchNextSlide()
{
    // The album's items come through the album's own display.
    const int count = FileListBox1->count();
    if (!viewerMode() || count < 1)
        return;
    int next = (shared().ViewerIndex + 1) % count;
    if (N36->checked()) {
        // In random order the next slide is drawn now, so that it can be decoded ahead.
        const int current = shared().ViewerIndex;
        StepViewerIndex(true);
        next = shared().ViewerIndex;
        shared().ViewerIndex = current;
        plannedSlide_ = next;
    }
    Prefetch->prefetch(shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->fileNameAt(next),
                       coverFor(PictureTargets::SurfaceOnly));
}

void Tform27::Timer3Timer()
{
    // A step waits for the running transition, and for the slide of the step before; a tick
    // during a step's password prompt is none.
    if (PicShow1->busy() || timedStepRunning_ || PictureComing() || !N3->checked())
        return;
    timedStepRunning_ = true;
    const auto stepEnded = qScopeGuard([this] { timedStepRunning_ = false; });

    // A picture that cannot be shown is passed over, noted once a run: the step leads to the
    // next one that can. The window goes on while the slide decodes; its transition starts when
    // it has come.
    loadNextTimedPicture(PictureTargets::SurfaceOnly, nullptr, [this](bool shown) {
        if (!shown || !N3->checked() || PicShow1->busy())
            return;
        if (N20->checked()) {
            // The black panel covers the surface for a moment: the previous picture is gone and
            // the transition starts from black.
            Panel1->setBounds(PicShow1->left(), PicShow1->top(), PicShow1->width(), PicShow1->height());
            PicShow1->clear();
            Panel1->setBounds(-200, -200, 100, 100);
        }
        // Effect 1 twice as likely as any other, and 150 never, as the browser always drew them.
        const int style = randomStyle();
        startSlide(style == 0 ? 1 : style);
        Timer3->setEnabled(false);
    });
}

void Tform27::PicShow1Complete()
{
    // A transition that finishes after the slideshow ended (its menu item unticked lets it
    // run on unseen, and one ended by a key shows until the picture it reached has come)
    // starts no further step.
    if (!PicShow1->visible() || !N3->checked())
        return;
    for (const SlideshowSpeed& speed : SlideshowSpeeds) {
        if (speed.slideshowItem->checked())
            Timer3->setInterval(speed.interval);
    }
    Timer3->setEnabled(true);
}

void Tform27::N18Click()
{
    StopSlideshow(false);
}

void Tform27::StopSlideshow(bool byKey)
{
    if (byKey)
        ShowBrowserBars();
    N3->setChecked(false);
    Timer3->setEnabled(false);
    const auto ended = [this, byKey](bool) {
        PicShow1->hide();
        PicShow1->stop();
        Timer1->setEnabled(true);
        InstallBrowseCursor();
        if (!byKey)
            ShowBrowserBars();
    };
    // The picture the slideshow reached; the surface shows it until it has come. One that
    // cannot be read any more is noted, and the slideshow ends all the same, on the picture
    // shown before it.
    const QString path = viewerMode() ? ViewerEntryPath() : QString();
    if (path.isEmpty()) {
        dropPictureOnItsWay();
        ended(false);
        return;
    }
    showWhenDecoded(path, nullptr, coverFor(PictureTargets::ReloadSet), PictureTargets::ReloadSet, nullptr, ended);
}

void Tform27::N27Click()
{
    // The play button's caption, not the tick, is the state.
    if (Form38->FlatSpeedButton7->caption() != QLatin1String("|>")) {
        Form38->FlatSpeedButton7->setCaption(QStringLiteral("|>"));
        Timer4->setEnabled(false);
        N27->setChecked(false);
        return;
    }
    Form38->FlatSpeedButton7->setCaption(QStringLiteral("||"));
    Timer4->setInterval(Timer3->interval());
    Timer4->setEnabled(true);
    N27->setChecked(true);
}

void Tform27::Timer4Timer()
{
    if (timedStepRunning_ || PictureComing())
        return;
    timedStepRunning_ = true;
    const auto stepEnded = qScopeGuard([this] { timedStepRunning_ = false; });

    for (Timer* scroll : {Timer5, Timer6, Timer7, Timer8})
        scroll->setEnabled(false);
    loadNextTimedPicture(
        PictureTargets::Both, [this] { sizeForPictureChange(); },
        [this](bool) {
            if (!Image1->visible())
                ClearBrowserBackground();
            Timer1->setEnabled(true);
            prefetchNeighbour(true);
        });
}
