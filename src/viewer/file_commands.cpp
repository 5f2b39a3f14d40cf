// The image browser's file commands: save the shown picture in place or as another file in one
// of the four kinds, and delete the picture's file.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/jpeg_codec.h"
#include "platform/jpeg_transform.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_delete.h"
#include "viewer/picture_file_loader.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace {

// The save dialog's types, as its filter lists them.
enum SaveType { SaveJpg = 1, SaveBmp = 2, SavePtt = 3, SavePst = 4 };

void writeBmp(const QImage& image, const QString& path)
{
    writeFileAtomic(path, bitmapFileBytes(image));
}

// True when two paths name one file: the same path, or one file through links.
bool isOneFile(const QString& a, const QString& b)
{
    const QString nativeA = nativePath(a);
    const QString nativeB = nativePath(b);
    return nativeA == nativeB || canonicalFileKey(nativeA) == canonicalFileKey(nativeB);
}

// Asks where to save until the user names a file that is not there yet, or says yes to
// replacing the one he named, or cancels (nullopt).
std::optional<QString> askSavePlace(FileDialogRequest& request)
{
    while (const std::optional<QString> name = services().saveFile(request)) {
        if (!fileExists(*name)
            || services().messageBox(QStringLiteral("文件“%1”已经存在，是否覆盖？").arg(shownPath(nativePath(*name))),
                                     QStringLiteral("提示"), mb::YesNo | mb::IconQuestion)
                   == mb::IdYes)
            return name;
        // Asked again where the refused name was, with the type chosen for it.
        request.initialDir = QFileInfo(nativePath(*name)).absolutePath();
        request.filterIndex = *request.chosenFilterIndex;
    }
    return std::nullopt;
}

}  // namespace

QByteArray bitmapFileBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw PlatformError(QStringLiteral("无法把图片写成位图。"));
    return bytes;
}

void Tform27::writeJpg(const QImage& image, const QString& path)
{
    QByteArray source;
    if (pictureKindOf(DisplayedFile) == PictureKind::Jpg) {
        try {
            source = readFileBytes(DisplayedFile);
        } catch (const PlatformError&) {
            // The file went away since it was shown: the picture shown is all there is.
        }
    }
    // A file changed since it was shown into another picture is not the one to turn.
    const std::optional<QByteArray> turned = turnJpegLosslessly(source, ShownQuarterTurns);
    if (turned && jpegImageSize(*turned) == image.size())
        writeFileAtomic(path, *turned);
    else
        writeFileAtomic(path, withExifBlockOf(encodeJpeg(image, 90), source));
    // Saved over its file, the picture is no longer turned from what the file holds.
    if (isOneFile(path, DisplayedFile))
        ShownQuarterTurns = 0;
}

QImage Tform27::SavedPicture()
{
    DecodeWholePicture();
    const QImage image = Image1->picture().image();
    if (image.isNull())
        throw PlatformError(QStringLiteral("没有可以保存的图片。"));
    // A JPEG changed on disk since it was shown in best fit cannot be decoded whole any more;
    // its reduced copy must not pass for the picture.
    if (ShownPictureSize.isValid() && image.size() != ShownPictureSize)
        throw PlatformError(QStringLiteral("图片文件已被改变，请重新打开后再保存。"));
    return image;
}

void Tform27::N29Click()
{
    StopAutoPlay();
    RestoreSystemCursors();
    if (!viewerMode())
        return;
    // The file of the picture the user sees.
    const QString path = DisplayedFile;
    if (path.isEmpty())
        throw PlatformError(QStringLiteral("没有可以保存的图片。"));
    SharedVariables& v = shared();
    v.PictureExtension = path.right(3);
    v.PictureNameLength = int(path.size());
    const PictureKind kind = pictureKindOf(path);
    if (kind == PictureKind::None) {
        // A PNG, a GIF, an icon or a JPEG named ".jpeg" is shown but written only by save as.
        services().showMessage(
            QStringLiteral("“%1”不能在原处保存，请用“另存为...”保存。").arg(shownPath(nativePath(path))));
        return;
    }
    const QImage image = SavedPicture();
    v.SaveGraphic = image;
    switch (kind) {
    case PictureKind::Pst:
        if (const std::optional<qint32> password = pictureFileLoader().pstSavePassword())
            WritePstPicture(image, path, *password);
        break;
    case PictureKind::Jpg:
        writeJpg(image, path);
        break;
    case PictureKind::Bmp:
        writeBmp(image, path);
        break;
    case PictureKind::Ptt:
        WritePttPicture(image, path);
        break;
    case PictureKind::None:
    case PictureKind::Other:
        break;
    }
}

void Tform27::N901Click()
{
    StopAutoPlay();
    RestoreSystemCursors();
    const QImage image = SavedPicture();
    FileDialogRequest request = SavePictureDialog1;
    int chosen = request.filterIndex;
    request.chosenFilterIndex = &chosen;
    // The dialog opens in the picture's folder.
    const QString shownFrom = !DisplayedFile.isEmpty() ? QFileInfo(nativePath(DisplayedFile)).absolutePath()
                                                       : shared().ViewerFolder;
    if (!shownFrom.isEmpty())
        request.initialDir = shownFrom;
    const std::optional<QString> name = askSavePlace(request);
    if (!name)
        return;
    // The type chosen is offered again next time, with its extension.
    SavePictureDialog1.filterIndex = chosen;
    shared().SaveGraphic = image;
    switch (chosen) {
    case SavePst: {
        SavePictureDialog1.defaultExt = QStringLiteral("pst");
        if (const std::optional<qint32> password = pictureFileLoader().pstSaveAsPassword())
            WritePstPicture(image, *name, *password);
        break;
    }
    case SaveJpg:
        SavePictureDialog1.defaultExt = QStringLiteral("jpg");
        writeJpg(image, *name);
        break;
    case SaveBmp:
        SavePictureDialog1.defaultExt = QStringLiteral("bmp");
        writeBmp(image, *name);
        break;
    case SavePtt:
        SavePictureDialog1.defaultExt = QStringLiteral("ptt");
        WritePttPicture(image, *name);
        break;
    default:
        break;
    }
}

int Tform27::DisplayedEntry() const
{
    if (DisplayedFile.isEmpty())
        return -1;
    const auto entryIs = [&](int index) {
        return index >= 0 && index < FileListBox1->count()
               && isOneFile(shared().ViewerFolder + QLatin1Char('\\') + FileListBox1->fileNameAt(index), DisplayedFile);
    };
    if (entryIs(shared().ViewerIndex))
        return shared().ViewerIndex;
    for (int i = 0; i < FileListBox1->count(); ++i) {
        if (entryIs(i))
            return i;
    }
    return -1;
}

void Tform27::N30Click()
{
    if (!viewerMode())
        return;
    // The picture the user sees, whatever entry the list moved on to.
    const int index = DisplayedEntry();
    if (index < 0)
        throw PlatformError(QStringLiteral("没有可以删除的图片。"));
    SharedVariables& v = shared();
    const QString path = v.ViewerFolder + QLatin1Char('\\') + FileListBox1->fileNameAt(index);
    if (deletePictureFile(path) != PictureDeletion::Deleted)
        return;
    delete FileListBox1->takeItem(index);
    v.ViewerIndex = index - 1;
    DisplayedFile.clear();
    if (Form42->visible())
        Form42->Edit2->setText(QStringLiteral("Quellmark"));
    // No picture left: the viewer ends.
    if (FileListBox1->count() == 0) {
        Form1->closeForm();
        return;
    }
    N1Click();
}
