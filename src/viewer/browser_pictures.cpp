// The pictures of the image browser: moving from picture to picture, loading and decoding them
// (ahead of time where it can), and showing them at their own size.
#include "forms/shared_variables.h"
#include "forms/tform27.h"
#include "forms/tform3.h"
#include "forms/tform42.h"
#include "platform/core/platform_error.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_prefetch.h"

#include <QRandomGenerator>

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
        loadViewerEntry();
        // The picture manager behind the browser previews the picture the browser moved to.
        if (Form42->visible())
            Form42->ShowPreview(Image1->picture(), FileListBox1->item(shared().ViewerIndex)->text());
    } else {
        Form3->SpeedButtons[forward ? 44 : 43]->click();
    }
    endPictureChange();
    prefetchNeighbour(forward);
}

void Tform27::ShowListEntry(int index)
{
    beginPictureChange();
    shared().ViewerIndex = index;
    loadViewerEntry();
    endPictureChange();
    prefetchNeighbour(index == 0);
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

void Tform27::loadViewerEntry()
{
    const QString path = ViewerEntryPath();
    if (path.isEmpty())
        throw PlatformError(QStringLiteral("没有可以浏览的图片。"));
    LoadBrowserPicture(path);
}

void Tform27::loadNextTimedPicture(PictureTargets targets)
{
    if (viewerMode()) {
        StepViewerIndex(true);
        const QString path = ViewerEntryPath();
        if (path.isEmpty())
            throw PlatformError(QStringLiteral("没有可以浏览的图片。"));
        LoadBrowserPicture(path, targets);
        return;
    }
    // The album's next item; after its last item, its first one. The item's picture comes to the
    // browser through the album's picture display.
    const QString link = Form3->Edit6->text();
    Form3->SpeedButtons[44]->click();
    if (Form3->Edit6->text() == link) {
        Form3->SpeedButtons[33]->click();
        Form3->SpeedButtons[44]->click();
    }
}

void Tform27::endPictureChange()
{
    if (!Image1->visible())
        ClearBrowserBackground();
    Timer1->setEnabled(true);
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
    return shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->item(index)->text();
}

void Tform27::LoadBrowserPicture(const QString& path, PictureTargets targets)
{
    const QSize cover = targets == PictureTargets::SurfaceOnly
                            ? (PicShow1->stretch() ? services().screenSize() : QSize())
                            : decodeCover(N8->checked());
    loadBrowserPicture(path, cover, targets);
}

void Tform27::loadBrowserPicture(const QString& path, QSize cover, PictureTargets targets)
{
    SharedVariables& v = shared();
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());
    const PictureKind kind = pictureKindOf(path);
    const bool ownFormat = kind == PictureKind::Ptt || kind == PictureKind::Pst;

    if (targets == PictureTargets::SurfaceOnly && !ownFormat) {
        // The transition surface reads the common kinds itself, by the file's extension.
        const std::optional<ScaledPicture> ready = Prefetch->take(path, cover);
        PicShow1->setPicture(Picture(ready ? ready->image : loadPictureScaled(path, cover)));
        return;
    }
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

    // At its own size the window may show the part of a large picture it covers first.
    const std::optional<ScaledPicture> ready = cover.isEmpty() ? Prefetch->takeShown(path, size())
                                                               : Prefetch->take(path, cover);
    if (ready) {
        if (kind == PictureKind::Jpg)
            v.JpegBitmap = ready->image;
        take(*ready);
        return;
    }
    PictureLoadOptions options;
    options.jpegCover = cover;
    options.onPttRowLine = [this](int rows) { Label3->setCaption(QString::number(rows)); };
    const PictureLoadResult result = pictureFileLoader().LoadPictureFile(path, options);
    if (!result.loaded())
        return;
    if (result.kind == PictureKind::Ptt)
        v.PttBitmap = result.image;
    else if (result.kind != PictureKind::Bmp)
        v.JpegBitmap = result.image;
    take(ScaledPicture{result.image, result.naturalSize, QRect()});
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
}

void Tform27::DecodeWholePicture()
{
    if (ShownPicturePath.isEmpty())
        return;
    const QString path = ShownPicturePath;
    try {
        std::optional<ScaledPicture> whole = Prefetch->take(path, QSize());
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
    Image1->resize(ShownPictureSize.isValid() ? ShownPictureSize : Image1->picture().size());
}

void Tform27::prefetchNeighbour(bool forward)
{
    const int count = FileListBox1->count();
    if (!viewerMode() || N36->checked() || count < 2)
        return;
    const int index = (shared().ViewerIndex + (forward ? 1 : count - 1)) % count;
    const QString path = shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->item(index)->text();
    Prefetch->prefetch(path, decodeCover(N8->checked()));
}
