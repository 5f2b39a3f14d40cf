#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The picture kinds the format converter writes, by the text of its target type.
enum class ConvertedKind { Jpg, Bmp, Ptt, Pst };

// "Jpg", "Bmp", "Ptt", "Pst" as the type list shows them; nullopt for any other text.
std::optional<ConvertedKind> convertedKindOf(const QString& targetType);
// ".jpg", ".bmp", ".ptt", ".pst".
QString convertedExtension(ConvertedKind kind);

// The JPEG file of a converted picture (quality 90, baseline), with its source's EXIF block
// (exif_block.h) when the source has one; the orientation is then upright, as the converted
// picture is.
QByteArray convertedJpeg(const QImage& image, const QByteArray& exifSegment);
// The EXIF block of a source picture as a segment (exif_block.h): its file's, or, with the
// password of a PST picture, the one of the JPEG it hides. Empty when it has none or cannot be
// read.
QByteArray sourceExifSegment(const QString& source, std::optional<qint32> pstPassword);

// Writes a picture as a Windows bitmap file, atomically: on failure (PlatformError) an existing
// file stays as it was.
void writeBmpPicture(const QImage& image, const QString& path);

// Where a converted picture goes. The name is the source's entry less its last four characters
// (the dot and the three-letter extension) with the kind's extension, in the target folder.
// A converted file whose path is its source's (compared without regard to case) replaces the
// source; any other existing file of that name is never replaced: the picture is then not
// converted. In place, the source may be replaced; a save as leaves every source alone.
struct ConversionTarget {
    QString path;  // native path to write; empty when the picture must not be written
    bool replacesSource = false;
    QString problem;  // why nothing may be written, for the user
};
ConversionTarget conversionTarget(const QString& source, const QString& entry, const QString& targetFolder,
                                  ConvertedKind kind, bool inPlace);
