#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The PST picture: a JPEG file whose bytes at the offsets 1 .. 1000 are combined by exclusive or
// with the low 8 bits of the password number (its two's complement); byte 0 and every byte from
// offset 1001 on are stored unchanged. A PST file is therefore at least 1001 bytes long, and
// passwords whose numbers agree in their low 8 bits open the same file.

inline constexpr qsizetype pstScrambledBytes = 1000;
inline constexpr qsizetype pstMinimumSize = pstScrambledBytes + 1;

// The byte transform; its own inverse. Works on data of any length.
QByteArray PstTransform(QByteArray bytes, qint32 password);

// Decodes PST file bytes with a password number, in memory. A password that does not bring back
// the JPEG's start marker is a wrong one and gives a null image. Data of 1000 bytes or less, and
// a JPEG that is cut short or damaged although the password fits, throw PlatformError.
QImage decodePstPicture(const QByteArray& bytes, qint32 password);

// The bytes of a PST file (stored, Windows-style or native path). A missing or unreadable file,
// or one of 1000 bytes or less, throws PlatformError naming the file.
QByteArray readPstFile(const QString& path);

// decodePstPicture on the bytes read from the file at path; its failures name the file.
QImage decodePstFile(const QString& path, const QByteArray& bytes, qint32 password);

// readPstFile, then decodePstFile.
QImage ReadPstPicture(const QString& path, qint32 password);

// The PST file bytes of a JPEG file's bytes: the transform. A JPEG shorter than 1001 bytes
// cannot be held by the format and throws PlatformError.
QByteArray pstPictureOfJpeg(const QByteArray& jpeg, qint32 password);

// The PST file bytes of a picture: JPEG at quality 90, then the transform. A picture whose JPEG
// is shorter than 1001 bytes cannot be held by the format and throws PlatformError.
QByteArray encodePstPicture(const QImage& image, qint32 password);

// Writes a PST file atomically. On any failure (PlatformError) nothing is written and an
// existing file stays as it was.
void WritePstPicture(const QImage& image, const QString& path, qint32 password);
