// Which of the viewer's kinds a file holds, and the pictures of the formats Qt's readers take.
#include "viewer/picture_kind.h"

#include "platform/core/stored_path.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"
#include "viewer/picture_file_loader.h"

PictureKind pictureKindOf(const QString& path)
{
    const QString ending = path.right(3).toLower();
    if (ending == u"jpg")
        return PictureKind::Jpg;
    if (ending == u"bmp")
        return PictureKind::Bmp;
    if (ending == u"ptt")
        return PictureKind::Ptt;
    if (ending == u"pst")
        return PictureKind::Pst;
    return PictureKind::None;
}

PictureKind pictureKindOfFile(const QString& path)
{
    const PictureKind named = pictureKindOf(path);
    if (named == PictureKind::Ptt || named == PictureKind::Pst)
        return named;
    // A picture of a format no reader here takes is Other too: its load says so, where a file
    // that is no picture at all is None.
    const PictureFormat content = pictureFormatOfContent(path);
    if (content.name == "jpeg")
        return PictureKind::Jpg;
    if (content.name == "bmp")
        return PictureKind::Bmp;
    if (content.isPicture())
        return PictureKind::Other;
    // Without a signature: the kinds that carry none (TGA, WBMP) by their names, which a WBMP's
    // last three characters do not make a bitmap; a JPEG or bitmap by its name, so that its
    // reader says what is wrong with it.
    const QByteArray unmarked = pictureFormatOfName(nativePath(path)).name;
    if (unmarked == "tga" || unmarked == "wbmp")
        return PictureKind::Other;
    return named == PictureKind::Jpg || named == PictureKind::Bmp ? named : PictureKind::None;
}

OtherPicture loadOtherPicture(const QString& path, QSize fit)
{
    PictureLayout fitted;
    fitted.box = fit;
    fitted.proportional = true;
    const auto drawnSizeOf = [&](QSize natural) { return fit.isEmpty() ? natural : fitted.drawnSize(natural); };
    const ReadPicture read = readPictureOfFormat(path, pictureFormatOfFile(path).name, drawnSizeOf);
    return {read.frames.value(0), read.naturalSize};
}
