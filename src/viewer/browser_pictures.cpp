// The pictures of the image browser: moving from picture to picture, loading and decoding them
// (ahead of time where it can), and showing them at their own size.
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_kind.h"
#include "viewer/picture_prefetch.h"
#include "viewer/scaled_jpeg.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"

#include <QRandomGenerator>
#include <QScopeGuard>

namespace {

// Said in a note that goes by itself: a held key or a timer would bring a box back at once.
void noteNoPictures()
{
    services().showNote(QStringLiteral("没有可以浏览的图片。"));
}

}  // namespace

void Tform27::N1Click()
{
    stepPicture(true);
}

void Tform27::N2Click()
{
    stepPicture(false);
}

void Tform27::stepPicture(bool forward)
{
    StopAutoPlay();
    if (!viewerMode()) {
        sizeForPictureChange();
        Form3->SpeedButtons[forward ? 44 : 43]->click();
        endPictureChange();
        return;
    }
    StepViewerIndex(forward);
    showEntryWhenDecoded([this, forward] { StepViewerIndex(forward); }, decodeBox(N8->checked()), PictureTargets::Both,
                         [this] { sizeForPictureChange(); },
                         [this, forward](bool) {
                             endPictureChange();
                             // The picture manager behind the browser previews the picture the browser moved to.
                             if (Form42->visible() && FileListBox1->count() > 0)
                                 Form42->ShowPreview(Image1->picture(), FileListBox1->fileNameAt(shared().ViewerIndex));
                             // On the screen before the next key is read: a held key shows every picture that
                             // has come.
                             if (isVisible())
                                 repaint();
                             prefetchNeighbour(forward);
                         });
}

void Tform27::ShowListEntry(int index)
{
    // The first picture, or the one after it that can be shown; the last, or the one before it.
    const bool forward = index == 0;
    StopAutoPlay();
    shared().ViewerIndex = index;
    showEntryWhenDecoded([this, forward] { stepInOrder(forward); }, decodeBox(N8->checked()), PictureTargets::Both,
                         [this] { sizeForPictureChange(); },
                         [this, forward](bool) {
                             endPictureChange();
                             prefetchNeighbour(forward);
                         });
}

void Tform27::showFolderPicture(QSize cover)
{
    if (FileListBox1->count() == 0) {
        services().showNote(
            QStringLiteral("文件夹“%1”中没有可以显示的图片。").arg(shownPath(nativePath(shared().ViewerFolder))));
        return;
    }
    shared().ViewerIndex = 0;
    showShowableEntry([this] { stepInOrder(true); }, cover, PictureTargets::Both);
}

void Tform27::stepInOrder(bool forward)
{
    const int count = FileListBox1->count();
    shared().ViewerIndex = (shared().ViewerIndex + (forward ? 1 : count - 1)) % count;
}

void Tform27::sizeForPictureChange()
{
    if (!N8->checked()) {
        Image1->setAlign(Align::None);
        Timer2->setEnabled(false);
        SizeImageToPicture();
    }
}

void Tform27::showShowableEntry(const std::function<void()>& advance, QSize cover, PictureTargets targets)
{
    const int count = FileListBox1->count();
    if (count == 0) {
        noteNoPictures();
        return;
    }
    // Every entry is tried once at most, so that a folder of files none of which shows ends the
    // step with the picture shown before.
    for (int tried = 1; !showEntry(cover, targets) && tried < count; ++tried)
        advance();
}

bool Tform27::showEntry(QSize cover, PictureTargets targets)
{
    const QString path = ViewerEntryPath();
    if (path.isEmpty())
        return false;
    return showEntryAt(path, cover, targets);
}

bool Tform27::showEntryAt(const QString& path, QSize cover, PictureTargets targets)
{
    try {
        if (loadBrowserPicture(path, cover, targets))
            return true;
        notePicture(path, QStringLiteral("“%1”不是图片，已跳过。").arg(shownPath(nativePath(path))));
    } catch (const PlatformError& error) {
        notePicture(path, error.message() + QStringLiteral("，已跳过。"));
    }
    return false;
}

void Tform27::showEntryWhenDecoded(std::function<void()> advance, QSize cover, PictureTargets targets,
                                   std::function<void()> before, std::function<void(bool)> then)
{
    if (FileListBox1->count() == 0) {
        dropPictureOnItsWay();
        noteNoPictures();
        return;
    }
    showWhenDecoded(QString(), std::move(advance), cover, targets, std::move(before), std::move(then));
}

void Tform27::showWhenDecoded(const QString& path, std::function<void()> advance, QSize cover, PictureTargets targets,
                              std::function<void()> before, std::function<void(bool)> then)
{
    onItsWay_ = PictureOnItsWay{true, path, std::move(advance), cover, targets, 1, std::move(before), std::move(then)};
    tryPictureOnItsWay();
}

void Tform27::dropPictureOnItsWay()
{
    onItsWay_ = PictureOnItsWay();
}

bool Tform27::PictureComing() const
{
    return onItsWay_.active;
}

void Tform27::WaitForPictures()
{
    while (onItsWay_.active) {
        Prefetch->waitForDone();
        if (onItsWay_.active)
            tryPictureOnItsWay();
    }
}

void Tform27::tryPictureOnItsWay()
{
    // A landing that arrives while the picture is put in place (a password prompt lets events
    // run) waits for it.
    if (!onItsWay_.active || puttingInPlace_)
        return;
    for (;;) {
        PictureOnItsWay& way = onItsWay_;
        const QString path = way.path.isEmpty() ? ViewerEntryPath() : way.path;
        std::optional<bool> shown;
        if (!path.isEmpty())
            shown = showDecodedOrAsk(path, way.cover, way.targets);
        if (!shown.has_value() && !path.isEmpty())
            return;  // on its way: its landing comes back here
        if (shown.value_or(false) || !way.advance || way.tried >= FileListBox1->count()) {
            const std::function<void(bool)> then = std::move(way.then);
            onItsWay_ = PictureOnItsWay();
            if (then)
                then(shown.value_or(false));
            return;
        }
        way.advance();
        ++way.tried;
    }
}

std::optional<bool> Tform27::showDecodedOrAsk(const QString& path, QSize cover, PictureTargets targets)
{
    puttingInPlace_ = true;
    const auto done = qScopeGuard([this] { puttingInPlace_ = false; });
    const PictureKind named = pictureKindOf(path);
    // The program's own kinds may ask for a password, which only the window may do: they are
    // read here, as the user's step always read them.
    if (named == PictureKind::Ptt || named == PictureKind::Pst) {
        if (onItsWay_.before)
            onItsWay_.before();
        return showEntryAt(path, cover, targets);
    }
    const QSize window = deviceSizeOf(this);
    const auto outcome = [&] {
        if (targets == PictureTargets::SurfaceOnly)
            return Prefetch->outcome(path, cover);
        return cover.isEmpty() ? Prefetch->outcomeShown(path, window) : Prefetch->outcomeFitted(path, cover);
    };
    PicturePrefetch::Outcome found = outcome();
    if (found.state == PicturePrefetch::Outcome::None) {
        if (targets == PictureTargets::SurfaceOnly)
            Prefetch->prefetch(path, cover);
        else if (cover.isEmpty())
            Prefetch->prefetchShown(path, window);
        else
            Prefetch->prefetchFitted(path, cover);
        found = outcome();
    }
    switch (found.state) {
    case PicturePrefetch::Outcome::Running:
        return std::nullopt;
    case PicturePrefetch::Outcome::Decoded:
        if (onItsWay_.before)
            onItsWay_.before();
        showDecoded(path, *found.picture, targets);
        return true;
    case PicturePrefetch::Outcome::Failed:
        notePicture(path, found.error + QStringLiteral("，已跳过。"));
        return false;
    case PicturePrefetch::Outcome::None:
        break;
    }
    // A file that went away before its decode could start.
    notePicture(path, QStringLiteral("找不到图片“%1”，已跳过。").arg(shownPath(nativePath(path))));
    return false;
}

void Tform27::notePicture(const QString& path, const QString& text)
{
    if (notedPictures_.contains(path))
        return;
    notedPictures_.insert(path);
    services().showNote(text);
}

void Tform27::loadNextTimedPicture(PictureTargets targets, std::function<void()> before, std::function<void(bool)> then)
{
    if (viewerMode()) {
        if (FileListBox1->count() == 0) {
            // Nothing to step to: the slideshow and auto play end rather than say so at every tick.
            StopAutoPlay();
            if (N3->checked())
                StopSlideshow(false);
            noteNoPictures();
            return;
        }
        // A slide drawn ahead in random order is the one decoded ahead.
        if (N36->checked() && plannedSlide_ >= 0 && plannedSlide_ < FileListBox1->count()
            && plannedSlide_ != shared().ViewerIndex)
            shared().ViewerIndex = plannedSlide_;
        else
            StepViewerIndex(true);
        plannedSlide_ = -1;
        showEntryWhenDecoded([this] { StepViewerIndex(true); }, coverFor(targets), targets, std::move(before),
                             std::move(then));
        return;
    }
    // The album's next item; after its last item, its first one. The item's picture comes to the
    // browser through the album's picture display.
    if (before)
        before();
    const QString link = Form3->Edit6->text();
    Form3->SpeedButtons[44]->click();
    if (Form3->Edit6->text() == link) {
        Form3->SpeedButtons[33]->click();
        Form3->SpeedButtons[44]->click();
    }
    if (then)
        then(true);
}

void Tform27::endPictureChange()
{
    Timer1->setEnabled(true);
    // At its own size the new picture is placed and drawn at once, over the one before, so that
    // the window never shows black between two pictures.
    if (!Image1->visible())
        Timer1Timer();
}

void Tform27::StepViewerIndex(bool forward)
{
    SharedVariables& v = shared();
    const int count = FileListBox1->count();
    if (N36->checked() && count > 1) {
        // A random step draws from every entry but the current one, so it always shows
        // another picture.
        QRandomGenerator* random = QRandomGenerator::global();
        if (v.ViewerIndex >= 0 && v.ViewerIndex < count) {
            const int other = int(random->bounded(count - 1));
            v.ViewerIndex = other >= v.ViewerIndex ? other + 1 : other;
        } else {
            v.ViewerIndex = int(random->bounded(count));
        }
    } else {
        v.ViewerIndex += forward ? 1 : -1;
    }
    if (forward && v.ViewerIndex > count - 1)
        v.ViewerIndex = 0;
    if (!forward && v.ViewerIndex < 0)
        v.ViewerIndex = count - 1;
}

QString Tform27::ViewerEntryPath() const
{
    const int index = shared().ViewerIndex;
    if (index < 0 || index >= FileListBox1->count())
        return QString();
    return shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->fileNameAt(index);
}

QSize Tform27::coverFor(PictureTargets targets) const
{
    if (targets == PictureTargets::SurfaceOnly)
        return PicShow1->stretch() ? deviceSizeOf(this) : QSize();
    return decodeBox(N8->checked());
}

bool Tform27::LoadBrowserPicture(const QString& path, PictureTargets targets)
{
    return loadBrowserPicture(path, coverFor(targets), targets);
}

bool Tform27::loadBrowserPicture(const QString& path, QSize fit, PictureTargets targets)
{
    SharedVariables& v = shared();
    const PictureKind kind = pictureKindOfFile(path);
    // The transition surface takes the picture whole, covering the window when it stretches it.
    // At its own size the window shows the part of a large picture it covers first; in best fit
    // the picture comes at its fitted size. A JPEG not decoded ahead is decoded so now.
    std::optional<ScaledPicture> ready;
    if (targets == PictureTargets::SurfaceOnly) {
        ready = Prefetch->take(path, fit);
    } else {
        const QSize window = deviceSizeOf(this);
        const auto ahead = [&] {
            return fit.isEmpty() ? Prefetch->takeShown(path, window) : Prefetch->takeFitted(path, fit);
        };
        ready = ahead();
        if (!ready && kind == PictureKind::Jpg) {
            if (fit.isEmpty())
                Prefetch->prefetchShown(path, window);
            else
                Prefetch->prefetchFitted(path, fit);
            ready = ahead();
        }
    }
    if (ready) {
        showDecoded(path, *ready, targets);
        return true;
    }
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());
    PictureLoadOptions options;
    options.jpegCover = fit;
    options.onPttRowLine = [this](int rows) { Label3->setCaption(QString::number(rows)); };
    const PictureLoadResult result = pictureFileLoader().LoadPictureFile(path, options);
    if (!result.loaded())
        return result.status != PictureLoadResult::NoKind;
    if (result.kind == PictureKind::Ptt)
        v.PttBitmap = result.image;
    else if (result.kind == PictureKind::Jpg || result.kind == PictureKind::Pst)
        v.JpegBitmap = result.image;
    // In best fit a picture of Qt's readers is scaled once, as the launcher scales it for the
    // first frame, and drawn as it is.
    const QImage image = fit.isEmpty() || result.kind != PictureKind::Other
                             ? result.image
                             : bestFitImage(result.image, result.naturalSize, fit);
    showDecoded(path, ScaledPicture{image, result.naturalSize, QRect(), result.incomplete}, targets);
    return true;
}

void Tform27::showDecoded(const QString& path, const ScaledPicture& picture, PictureTargets targets)
{
    SharedVariables& v = shared();
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());
    const PictureKind named = pictureKindOf(path);
    if (named == PictureKind::Jpg)
        v.JpegBitmap = picture.image;
    // Puts the picture where the targets say. The transition surface, which may show a picture
    // whole, never takes a part of one.
    const bool ownFormat = named == PictureKind::Ptt || named == PictureKind::Pst;
    if (targets != PictureTargets::SurfaceOnly) {
        setImagePicture(picture.image, picture.naturalSize, path, picture.part);
        DisplayedFile = path;
        ShownQuarterTurns = 0;
    }
    if ((targets != PictureTargets::ReloadSet || ownFormat) && picture.part.isNull())
        PicShow1->setPicture(Picture(picture.image));
    // A JPEG cut short shows what the file holds, as other viewers show it, and says so.
    if (picture.incomplete)
        notePicture(path, QStringLiteral("图片“%1”不完整，只显示了能读出的部分。").arg(shownPath(nativePath(path))));
}

void Tform27::SetBrowserPicture(const QImage& image, const QSize& naturalSize, const QString& path)
{
    setImagePicture(image, naturalSize, path);
    PicShow1->setPicture(Image1->picture());
}

void Tform27::setImagePicture(const QImage& image, const QSize& naturalSize, const QString& path, const QRect& part)
{
    Image1->setPicture(Picture(image));
    ShownPictureSize = naturalSize.isValid() ? naturalSize : image.size();
    ShownPicturePart = part;
    ShownPicturePath = image.size() == ShownPictureSize ? QString() : path;
    // Sized to its picture, it takes the picture's own size on the window, not the image's.
    if (Image1->autoSize() && Image1->align() == Align::None)
        Image1->resize(ownSizeOnWindow(ShownPictureSize, devicePixelRatioF()));
}

void Tform27::DecodeWholePicture()
{
    if (ShownPicturePath.isEmpty())
        return;
    const QString path = ShownPicturePath;
    try {
        std::optional<ScaledPicture> whole = Prefetch->take(path, QSize());
        if (!whole && pictureKindOfFile(path) != PictureKind::Jpg) {
            // A drawing fitted into the window is drawn again at its own size.
            const OtherPicture drawing = loadOtherPicture(path, QSize());
            whole = ScaledPicture{drawing.image, drawing.naturalSize, QRect()};
        }
        if (!whole)
            whole = readJpegToCover(path, QSize());
        if (whole->naturalSize == ShownPictureSize && !whole->reduced())
            SetBrowserPicture(whole->image, whole->naturalSize);
    } catch (const PlatformError&) {
        // The file went away since it was shown: the picture shown stays, drawn enlarged, or
        // only in its part.
    }
    ShownPicturePath.clear();
}

void Tform27::SizeImageToPicture()
{
    // A picture decoded for best fit is decoded whole before it is shown at its own size; one
    // decoded in the part the window shows at its own size only when another part shows.
    if (ShownPicturePart.isNull())
        DecodeWholePicture();
    Image1->setAutoSize(true);
    Image1->resize(
        ownSizeOnWindow(ShownPictureSize.isValid() ? ShownPictureSize : Image1->picture().size(), devicePixelRatioF()));
}

void Tform27::prefetchNeighbour(bool forward)
{
    const int count = FileListBox1->count();
    if (!viewerMode() || N36->checked() || count < 2)
        return;
    const int index = (shared().ViewerIndex + (forward ? 1 : count - 1)) % count;
    const QString path = shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->fileNameAt(index);
    if (N8->checked())
        Prefetch->prefetchFitted(path, decodeBox(true));
    else
        Prefetch->prefetchShown(path, deviceSizeOf(this));
}
