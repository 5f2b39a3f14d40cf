// The pictures of the image browser: moving from picture to picture, loading and decoding them
// (ahead of time where it can), and showing them at their own size.
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/fitted_image.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_kind.h"
#include "viewer/picture_prefetch.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"

#include <QRandomGenerator>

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
    beginPictureChange();
    if (viewerMode()) {
        StepViewerIndex(forward);
        showShowableEntry([this, forward] { StepViewerIndex(forward); }, decodeBox(N8->checked()),
                          PictureTargets::Both);
        // The picture manager behind the browser previews the picture the browser moved to.
        if (Form42->visible() && FileListBox1->count() > 0)
            Form42->ShowPreview(Image1->picture(), FileListBox1->fileNameAt(shared().ViewerIndex));
    } else {
        Form3->SpeedButtons[forward ? 44 : 43]->click();
    }
    endPictureChange();
    // On the screen before the next key is read: a held key shows every picture it passes.
    if (isVisible())
        repaint();
    prefetchNeighbour(forward);
}

void Tform27::ShowListEntry(int index)
{
    // The first picture, or the one after it that can be shown; the last, or the one before it.
    const bool forward = index == 0;
    beginPictureChange();
    shared().ViewerIndex = index;
    showShowableEntry([this, forward] { stepInOrder(forward); }, decodeBox(N8->checked()), PictureTargets::Both);
    endPictureChange();
    prefetchNeighbour(forward);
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

void Tform27::beginPictureChange()
{
    StopAutoPlay();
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
    try {
        if (loadBrowserPicture(path, cover, targets))
            return true;
        notePicture(path, QStringLiteral("“%1”不是图片，已跳过。").arg(shownPath(nativePath(path))));
    } catch (const PlatformError& error) {
        notePicture(path, error.message() + QStringLiteral("，已跳过。"));
    }
    return false;
}

void Tform27::notePicture(const QString& path, const QString& text)
{
    if (notedPictures_.contains(path))
        return;
    notedPictures_.insert(path);
    services().showNote(text);
}

bool Tform27::loadNextTimedPicture(PictureTargets targets)
{
    if (viewerMode()) {
        if (FileListBox1->count() == 0) {
            // Nothing to step to: the slideshow and auto play end rather than say so at every tick.
            StopAutoPlay();
            if (N3->checked())
                StopSlideshow(false);
            noteNoPictures();
            return false;
        }
        StepViewerIndex(true);
        showShowableEntry([this] { StepViewerIndex(true); }, coverFor(targets), targets);
        return true;
    }
    // The album's next item; after its last item, its first one. The item's picture comes to the
    // browser through the album's picture display.
    const QString link = Form3->Edit6->text();
    Form3->SpeedButtons[44]->click();
    if (Form3->Edit6->text() == link) {
        Form3->SpeedButtons[33]->click();
        Form3->SpeedButtons[44]->click();
    }
    return true;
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
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());
    const PictureKind kind = pictureKindOfFile(path);
    const bool ownFormat = kind == PictureKind::Ptt || kind == PictureKind::Pst;
    const bool toImage = targets != PictureTargets::SurfaceOnly;
    const bool toSurface = targets != PictureTargets::ReloadSet || ownFormat;
    // Puts the picture where the targets say. The transition surface, which may show a picture
    // whole, never takes a part of one.
    const auto take = [&](const ScaledPicture& picture) {
        if (toImage) {
            setImagePicture(picture.image, picture.naturalSize, path, picture.part);
            DisplayedFile = path;
            ShownQuarterTurns = 0;
        }
        if (toSurface && picture.part.isNull())
            PicShow1->setPicture(Picture(picture.image));
    };

    // A JPEG cut short shows what the file holds, as other viewers show it, and says so.
    const auto noteIncomplete = [&](bool incomplete) {
        if (incomplete)
            notePicture(path,
                        QStringLiteral("图片“%1”不完整，只显示了能读出的部分。").arg(shownPath(nativePath(path))));
    };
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
        if (kind == PictureKind::Jpg)
            v.JpegBitmap = ready->image;
        take(*ready);
        noteIncomplete(ready->incomplete);
        return true;
    }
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
    QImage image = result.image;
    // In best fit a picture of Qt's readers is scaled once, as the launcher scales it for the
    // first frame, and drawn as it is.
    if (!fit.isEmpty() && result.kind == PictureKind::Other)
        image = fittedImage(image, bestFitLayout(fit).drawnSize(result.naturalSize));
    take(ScaledPicture{image, result.naturalSize, QRect()});
    noteIncomplete(result.incomplete);
    return true;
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
