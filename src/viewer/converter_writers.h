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

// Writes a picture as a JPEG file (quality 90, baseline) or as a Windows bitmap file, atomically:
// on failure (PlatformError) an existing file stays as it was.
void writeJpgPicture(const QImage& image, const QString& path);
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
