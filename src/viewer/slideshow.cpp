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

// Decodes the picture of the slideshow's next step while the surface shows this one, at the size
// the surface shows it, so that the step finds it ready. The random order draws its next entry
// only at the step, and the album's items come through the album's own display.
void prefetchNextSlide(Tform27& browser, QSize cover)
{
    const int count = browser.FileListBox1->count();
    if (!viewerMode() || browser.N36->checked() || count < 1)
        return;
    const int next = (shared().ViewerIndex + 1) % count;
    browser.Prefetch->prefetch(shared().ViewerFolder + QLatin1Char('\\') + browser.FileListBox1->fileNameAt(next),
                               cover);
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
    // The first transition leads to the picture the browser shows; at its own size when the
    // surface shows pictures at their own size, and whole.
    if (!PicShow1->stretch() || !ShownPicturePart.isNull())
        DecodeWholePicture();
    // Effect 0 here changes the picture at once.
    PicShow1->setStyle(randomStyle());
    PicShow1->execute();
    Timer2->setEnabled(false);
    PicShow1->show();
    PicShow1->raise();
    Timer3->setEnabled(true);
    RestoreSystemCursors();
    prefetchNextSlide(*this, coverFor(PictureTargets::SurfaceOnly));
}

void Tform27::Timer3Timer()
{
    // A step waits for the running transition; a tick during a step's password prompt is none.
    if (PicShow1->busy() || timedStepRunning_)
        return;
    timedStepRunning_ = true;
    const auto stepEnded = qScopeGuard([this] { timedStepRunning_ = false; });

    // A picture that cannot be shown is passed over, noted once a run: the step leads to
    // the next one that can.
    if (!loadNextTimedPicture(PictureTargets::SurfaceOnly))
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
    PicShow1->setStyle(style == 0 ? 1 : style);
    PicShow1->execute();
    Timer3->setEnabled(false);
    prefetchNextSlide(*this, coverFor(PictureTargets::SurfaceOnly));
}

void Tform27::PicShow1Complete()
{
    // A transition that finishes after the slideshow ended (its menu item unticked lets it
    // run on unseen) starts no further step.
    if (!PicShow1->visible())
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
    if (viewerMode()) {
        // The picture the slideshow reached. One that cannot be read any more is noted, and
        // the slideshow ends all the same, on the picture shown before it.
        const QString path = ViewerEntryPath();
        if (!path.isEmpty()) {
            try {
                LoadBrowserPicture(path, PictureTargets::ReloadSet);
            } catch (const PlatformError& error) {
                notePicture(path, error.message());
            }
        }
    }
    PicShow1->hide();
    PicShow1->stop();
    N3->setChecked(false);
    Timer3->setEnabled(false);
    Timer1->setEnabled(true);
    InstallBrowseCursor();
    if (!byKey)
        ShowBrowserBars();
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
    if (timedStepRunning_)
        return;
    timedStepRunning_ = true;
    const auto stepEnded = qScopeGuard([this] { timedStepRunning_ = false; });

    for (Timer* scroll : {Timer5, Timer6, Timer7, Timer8})
        scroll->setEnabled(false);
    if (!N8->checked()) {
        Image1->setAlign(Align::None);
        Timer2->setEnabled(false);
        SizeImageToPicture();
    }
    if (!loadNextTimedPicture(PictureTargets::Both))
        return;
    if (!Image1->visible())
        ClearBrowserBackground();
    Timer1->setEnabled(true);
    prefetchNeighbour(true);
}
