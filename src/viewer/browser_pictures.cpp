// The pictures of the image browser: moving from picture to picture, loading and decoding them
// (ahead of time where it can), and showing them at their own size.
#include "forms/shared_variables.h"
#include "forms/tform27.h"
#include "forms/tform3.h"
#include "platform/core/platform_error.h"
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

void Tform27::LoadBrowserPicture(const QString& path)
{
    loadBrowserPicture(path, decodeCover(N8->checked()));
}

void Tform27::loadBrowserPicture(const QString& path, QSize cover)
{
    SharedVariables& v = shared();
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());

    if (const std::optional<ScaledPicture> ready = Prefetch->take(path, cover)) {
        if (pictureKindOf(path) == PictureKind::Jpg)
            v.JpegBitmap = ready->image;
        SetBrowserPicture(ready->image, ready->naturalSize, path);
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
    SetBrowserPicture(result.image, result.naturalSize, path);
}

void Tform27::SetBrowserPicture(const QImage& image, const QSize& naturalSize, const QString& path)
{
    const Picture picture(image);
    Image1->setPicture(picture);
    PicShow1->setPicture(picture);
    ShownPictureSize = naturalSize.isValid() ? naturalSize : image.size();
    ShownPicturePath = image.size() == ShownPictureSize ? QString() : path;
}

void Tform27::SizeImageToPicture()
{
    // A picture decoded for best fit is decoded whole before it is shown at its own size.
    if (!ShownPicturePath.isEmpty()) {
        const QString path = ShownPicturePath;
        try {
            std::optional<ScaledPicture> whole = Prefetch->take(path, QSize());
            if (!whole)
                whole = readJpegToCover(path, QSize());
            if (whole->naturalSize == ShownPictureSize && !whole->reduced())
                SetBrowserPicture(whole->image, whole->naturalSize);
        } catch (const PlatformError&) {
            // The file went away since it was shown: the picture shown stays, drawn enlarged.
        }
        ShownPicturePath.clear();
    }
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
