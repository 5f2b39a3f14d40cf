#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The PTT picture: a text file of colour differences, optionally tied to a password number.
//
//   W,H,<kind><check>,            kind "1": password check, kind "2": colour check (picture_checks.h)
//   then H + 1 lines (y = 0 .. H) of W + 1 tokens (x = 0 .. W), each token followed by ",".
//
// Every line ends with CR LF. The colour value of a pixel is r + 256 g + 65536 b; a position
// outside the picture (x = W, y = H, or the left of x = 0) has the value -1. Token (0, 0) is the
// colour value of pixel (0, 0); every other token is "s" when it equals its left neighbour and
// otherwise left - current as a decimal integer.
//
// Reading is strict where the file could do harm and lenient where the format always was:
// - the header needs three commas, and width, height and (kind "1") check must be decimal
//   integers; each side must be 1 .. pttMaxSide and the picture at most pttMaxPixels, so that a
//   hostile header cannot make us allocate gigabytes;
// - line breaks (CR LF, LF or CR) are no separators, so a token may continue on the next line
//   and empty lines are ignored; text after the last comma is never used;
// - every token must be "s" or a decimal integer of 32 bits, the first one a number; anything
//   else is a malformed file, a PlatformError;
// - the differences are taken in 64 bits, so nothing overflows, and a pixel keeps the low 24 bits
//   of its value, as a 24-bit picture would: a file whose first token was changed then simply
//   fails its colour check instead of turning into an error;
// - a file that ends before every pixel of the picture has its token is an incomplete picture,
//   a PlatformError, rather than a picture with black rows; it is refused before a password is
//   asked or any memory is taken for the picture, so a few bytes claiming a huge picture cost
//   nothing.

inline constexpr int pttMaxSide = 20000;
inline constexpr qint64 pttMaxPixels = 100'000'000;

struct PttReadOptions {
    // Called with the password number recovered from a kind "1" picture's check; returns whether
    // the picture may be opened (the loader compares it with the remembered password as a
    // number and may prompt). Without it, kind "1" pictures are refused.
    std::function<bool(qint32 password)> acceptPassword;
    // Called after each line of rows with the number of row lines read so far.
    std::function<void(int rowLines)> onRowLine;
    // The largest picture accepted; a tighter limit keeps the fuzzing fast.
    qint64 maxPixels = pttMaxPixels;
};

struct PttReadResult {
    enum Outcome {
        Accepted,
        WrongPassword,  // kind "1" whose password was not accepted; the rows are not read
        CheckFailed,    // kind "2" whose colour check does not match
        UnknownKind     // a kind other than "1" and "2"; nothing is read
    };
    Outcome outcome = UnknownKind;
    QImage image;      // Format_RGB32; null unless Accepted
    int rowLines = 0;  // row lines read

    bool accepted() const { return outcome == Accepted; }
};

// Decodes PTT file bytes. A malformed file throws PlatformError with a clear message.
PttReadResult decodePttPicture(const QByteArray& bytes, const PttReadOptions& options = {});

// Reads a PTT file (stored, Windows-style or native path). A missing or malformed file throws
// PlatformError naming the file.
PttReadResult ReadPttPicture(const QString& path, const PttReadOptions& options = {});

// The PTT file bytes of a picture: kind "1" with the password check when a password is given,
// kind "2" with the colour check otherwise. A null picture, or a password outside
// isPttPassword, throws PlatformError.
QByteArray encodePttPicture(const QImage& image, std::optional<qint32> password = std::nullopt);

// Writes a PTT file atomically; on failure (PlatformError) an existing file stays as it was.
void WritePttPicture(const QImage& image, const QString& path, std::optional<qint32> password = std::nullopt);
