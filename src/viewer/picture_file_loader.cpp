/*
 * Loads the viewer's picture kinds by switching on the kind the file's content or name gives, and
 * keeps the PTT and PST passwords of the run in the loader's two members. Every prompt and
 * complaint that takes load options is wrapped so that the caller's onDialog hears it open and
 * close. A failed PST password is forgotten, so the next load asks again. The save functions turn
 * an entered or remembered PST password into the number a save writes with.
 */
#include "viewer/picture_file_loader.h"

#include "platform/core/platform_error.h"
#include "platform/picture.h"
#include "platform/picture_file_error.h"
#include "platform/services.h"
#include "viewer/picture_checks.h"
#include "viewer/picture_kind.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"
#include "viewer/scaled_jpeg.h"

namespace {

const QString readCaption = QStringLiteral("密码保护");
const QString readPrompt = QStringLiteral("请输入密码：");
const QString saveCaption = QStringLiteral("密码保护，默认为\"%1\"").arg(QLatin1String(defaultPstPassword));
const QString savePrompt = QStringLiteral("设置密码：");
const QString wrongPassword = QStringLiteral("密码错误！");
const QString notANumber = QStringLiteral("密码错误：密码只能输入数字！");

// Tells the caller that a prompt or message box is open for as long as it lives.
class DialogScope {
public:
    explicit DialogScope(const PictureLoadOptions& options) : onDialog_(options.onDialog)
    {
        if (onDialog_)
            onDialog_(true);
    }
    ~DialogScope()
    {
        if (onDialog_)
            onDialog_(false);
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    // A reference to the options' callback, so the options must outlive the scope; its destructor
    // sends false on every exit of ask or complain.
    const std::function<void(bool)>& onDialog_;
};

// An input box whose Cancel gives an empty entry.
QString ask(const QString& caption, const QString& prompt, const PictureLoadOptions& options)
{
    DialogScope scope(options);
    return services().inputBox(caption, prompt, QString()).value_or(QString());
}

// The beep comes before the scope opens; without options, onDialog is never called.
void complain(const QString& message, const PictureLoadOptions& options = {})
{
    services().beep();
    DialogScope scope(options);
    services().showMessage(message);
}

// The save prompt; an empty entry is the default password, a cancelled one none: the save
// writes nothing.
std::optional<QString> askSavePassword()
{
    const std::optional<QString> entry = services().inputBox(saveCaption, savePrompt, QString());
    if (!entry)
        return std::nullopt;
    return entry->isEmpty() ? QString::fromLatin1(defaultPstPassword) : *entry;
}

// A cancelled prompt gives nullopt silently; a non-numeric entry gives nullopt only after the beep
// and message.
std::optional<qint32> savePasswordNumber(const std::optional<QString>& entry)
{
    if (!entry)
        return std::nullopt;
    const std::optional<qint32> password = parsePictureNumber(*entry);
    if (!password)
        complain(notANumber);
    return password;
}

}  // namespace

PictureLoadResult PictureFileLoader::LoadPictureFile(const QString& path, const PictureLoadOptions& options)
{
    PictureLoadResult result;
    result.kind = pictureKindOfFile(path);
    switch (result.kind) {
    case PictureKind::None:
        return result;
    case PictureKind::Jpg: {
        const ScaledPicture jpeg = readJpegToCover(path, options.jpegCover);
        result.image = jpeg.image;
        result.naturalSize = jpeg.naturalSize;
        result.incomplete = jpeg.incomplete;
        result.status = PictureLoadResult::Loaded;
        return result;
    }
    case PictureKind::Bmp:
        result.image = Picture::load(path, Picture::Bitmap).image();
        result.status = PictureLoadResult::Loaded;
        break;
    case PictureKind::Other: {
        const OtherPicture other = loadOtherPicture(path, options.jpegCover);
        result.image = other.image;
        result.naturalSize = other.naturalSize;
        result.status = PictureLoadResult::Loaded;
        return result;
    }
    case PictureKind::Ptt:
        result = loadPtt(path, options);
        break;
    case PictureKind::Pst:
        result = loadPst(path, options);
        break;
    }
    // Reached only by Bmp, Ptt and Pst, whose natural size is their decoded image's own; Jpg and
    // Other returned above with the size their readers report.
    result.naturalSize = result.image.size();
    return result;
}

PictureLoadResult PictureFileLoader::loadPst(const QString& path, const PictureLoadOptions& options)
{
    PictureLoadResult result;
    result.kind = PictureKind::Pst;
    const QByteArray bytes = readPstFile(path);

    // The answer is stored before it is checked, so an empty or cancelled entry that became the
    // default is tried like any typed one.
    if (PstPassword.isEmpty()) {
        PstPassword = ask(readCaption, readPrompt, options);
        result.pstPasswordAsked = true;
        if (PstPassword.isEmpty() && options.defaultPstPassword)
            PstPassword = QLatin1String(defaultPstPassword);
    }
    if (PstPassword.isEmpty())
        throw PlatformError(pictureFileError(path, QStringLiteral("没有输入密码")));

    // A non-numeric entry skips decoding and gives the same null image as a wrong number, so both
    // take the wrong-password path.
    const std::optional<qint32> password = parsePictureNumber(PstPassword);
    const QImage image = password ? decodePstFile(path, bytes, *password) : QImage();
    if (image.isNull()) {
        complain(wrongPassword, options);
        PstPassword.clear();
        result.status = PictureLoadResult::Refused;
        return result;
    }
    result.image = image;
    result.status = PictureLoadResult::Loaded;
    return result;
}

PictureLoadResult PictureFileLoader::loadPtt(const QString& path, const PictureLoadOptions& options)
{
    PttReadOptions read;
    read.onRowLine = options.onPttRowLine;
    // The password is a number: "0123" opens a picture whose password is 123.
    read.acceptPassword = [&](qint32 password) {
        // The remembered password is tried first with no prompt; on a mismatch the user is asked
        // once, and that answer replaces the remembered one even when it is wrong too.
        if (parsePictureNumber(PttPassword) == password)
            return true;
        PttPassword = ask(readCaption, readPrompt, options);
        if (parsePictureNumber(PttPassword) == password)
            return true;
        complain(wrongPassword, options);
        return false;
    };
    const PttReadResult ptt = ReadPttPicture(path, read);

    PictureLoadResult result;
    result.kind = PictureKind::Ptt;
    result.pttRowCount = ptt.rowLines;
    result.status = ptt.accepted() ? PictureLoadResult::Loaded : PictureLoadResult::Refused;
    result.image = ptt.image;
    return result;
}

std::optional<qint32> PictureFileLoader::pstSavePassword()
{
    // Only an answer given now is stored, and only once it parses, so a cancelled or non-numeric
    // entry leaves PstPassword empty for the next save.
    const bool asking = PstPassword.isEmpty();
    const std::optional<QString> entry = asking ? askSavePassword() : std::optional(PstPassword);
    const std::optional<qint32> password = savePasswordNumber(entry);
    if (asking && password)
        PstPassword = *entry;
    return password;
}

std::optional<qint32> PictureFileLoader::pstSaveAsPassword()
{
    return savePasswordNumber(askSavePassword());
}

PictureFileLoader& pictureFileLoader()
{
    // Built on the first call; every caller gets this same loader and its passwords.
    static PictureFileLoader loader;
    return loader;
}
