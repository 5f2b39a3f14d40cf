#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// The picture kinds of the viewer. Other is a picture of any other format (PNG, GIF, icons, WebP,
// TIFF, SVG, ...), which the viewer reads with Qt's image readers where one is installed and
// never writes.
enum class PictureKind { None, Jpg, Bmp, Ptt, Pst, Other };

// The kind a path names, by its last three characters without regard to case: "jpg", "bmp",
// "ptt", "pst". Any other ending, "jpeg" too, is no kind. The kind a picture is saved as.
PictureKind pictureKindOf(const QString& path);

// The kind of picture a file holds, whatever its name says: by its first bytes (picture_format.h);
// the program's own PTT and PST pictures, which no signature marks, by their extension; a file
// without a known signature by its name, so that its reader says what is wrong with it. A
// picture of a format no reader here takes is Other, and its load says so. None only for a file
// that is no picture.
PictureKind pictureKindOfFile(const QString& path);

struct PictureLoadOptions {
    // Take the default password 975310 when the PST prompt is left empty or cancelled, as the
    // viewer's windows do; the converter and the album's picture browser do not, and an empty
    // entry then ends the load with an error.
    bool defaultPstPassword = true;
    // The number of PTT row lines read so far, after each line (the caller's row label).
    std::function<void(int rowLines)> onPttRowLine;
    // Called with true before each prompt or message box of a load and with false after it, so
    // that a caller can pause its own timer meanwhile.
    std::function<void(bool open)> onDialog;
    // A JPG picture is decoded at the largest reduction that still covers this size (the screen,
    // for a picture that will be fitted into it), and a drawing (SVG) larger than it is drawn
    // fitted into it; empty decodes it whole.
    QSize jpegCover;
};

struct PictureLoadResult {
    enum Status {
        Loaded,
        NoKind,  // the path names no picture kind: nothing was read
        Refused  // wrong password or failed check: the caller keeps what it showed
    };
    Status status = NoKind;
    PictureKind kind = PictureKind::None;
    QImage image;                   // only when Loaded
    QSize naturalSize;              // the picture's own size; larger than image's when reduced
    bool incomplete = false;        // a JPEG cut short: the image holds what the file has
    int pttRowCount = 0;            // PTT row lines read
    bool pstPasswordAsked = false;  // the PST reading prompt was shown

    bool loaded() const { return status == Loaded; }
};

// Loads the four picture kinds of the viewer and remembers the passwords of the run, PttPassword
// and PstPassword, in memory only. Prompts and messages go through the services object.
//
// Failures the user must hear of through the error box throw PlatformError: a missing or
// unreadable file, a malformed PTT file, an incomplete picture (a BMP shorter than its header
// says, a PTT file with fewer rows than its height, a PST file of 1000 bytes or less or whose
// JPEG is cut short although the password fits), a JPG, BMP, PNG, GIF or icon that does not
// decode, a picture of a format no reader here takes ("无法显示这种格式的图片"), and an empty
// PST entry without the default password. A JPG cut short is no failure:
// it gives the part the file holds, marked incomplete. The remembered passwords
// then stay as they were at the failure. A file is read before any prompt, so a file that
// cannot be read is never asked a password for.
class PictureFileLoader {
public:
    // LoadPictureFile: the picture at path by the kind the file holds (pictureKindOfFile). A
    // refused picture never comes back as an image. A PST prompt answer that is not a decimal
    // number counts as a wrong password, so it cannot stick for the rest of the run. PTT
    // passwords are compared as numbers.
    PictureLoadResult LoadPictureFile(const QString& path, const PictureLoadOptions& options = {});

    // The password of the browser's PST save in place: asks with the save prompt only while
    // PstPassword is empty and keeps the entry there, an empty entry becoming the default.
    // nullopt when the prompt is cancelled, and, after a beep and a message, when the entry is
    // not a decimal number; nothing is kept then and nothing must be written.
    std::optional<qint32> pstSavePassword();
    // The password of the browser's PST save as: always asks, keeps nothing; an empty entry is
    // the default. nullopt as above.
    std::optional<qint32> pstSaveAsPassword();

    QString pttPassword() const { return PttPassword; }
    QString pstPassword() const { return PstPassword; }
    // The converter's save in place starts by asking again.
    void clearPstPassword() { PstPassword.clear(); }

private:
    PictureLoadResult loadPst(const QString& path, const PictureLoadOptions& options);
    PictureLoadResult loadPtt(const QString& path, const PictureLoadOptions& options);

    QString PttPassword;
    QString PstPassword;
};

// The loader the program's windows share, so that they share the passwords of the run.
PictureFileLoader& pictureFileLoader();
