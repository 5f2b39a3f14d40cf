/*
 * Tests PictureFileLoader: how a file's kind is chosen, how PTT and PST passwords are asked,
 * compared and remembered, how cut files are reported, and how the save passwords are asked. The
 * fixture writes files into a temporary directory and runs the loader against scripted services.
 * These supply input box answers queued in advance and record every inputBox, beep and message
 * call, which prompts() and beeps() read back. Each table test resets the loader and clears the
 * record per case. Remembered passwords therefore come only from remember() or from earlier steps
 * of the same case.
 */
#include "viewer/picture_file_loader.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"
#include "viewer_pictures.h"

#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The three arguments each inputBox call is expected to get, when reading a password and when
// setting one for saving. The save prompt names 975310, the default the PST cases fall back to.
const QStringList readPrompt{"密码保护", "请输入密码：", ""};
const QStringList savePrompt{"密码保护，默认为\"975310\"", "设置密码：", ""};

// What a caller's dialog hook hears around n boxes: open, closed, open, closed, ...
QList<bool> openAndClosed(int n)
{
    QList<bool> result;
    // For n = 2 the list is true, false, true, false.
    for (int i = 0; i < n; ++i)
        result << true << false;
    return result;
}

TEST(PictureKinds, ComeFromTheLastThreeCharactersInAnyCase)
{
    // Mask bits 0 to 2 upper-case the characters at indexes 2, 3 and 4, the "jpg". Mask 5 gives
    // "a.JpG", and all eight case mixes are tried.
    for (int mask = 0; mask < 8; ++mask) {
        QString path = "a.jpg";
        for (int i = 0; i < 3; ++i) {
            if (mask & (1 << i))
                path[2 + i] = path[2 + i].toUpper();
        }
        EXPECT_EQ(pictureKindOf(path), PictureKind::Jpg) << path.toStdString();
    }
    // Only the last three characters count. "jpg" alone is Jpg, and so is a path with backslashes.
    // "a.jpeg" ends in "peg" and "a.jpg " in "pg ", while "pg" and "" are too short, so all four
    // are None.
    const struct {
        const char* path;
        PictureKind kind;
    } cases[] = {
        {"x.BMP", PictureKind::Bmp},   {"x.pTt", PictureKind::Ptt},
        {"x.Pst", PictureKind::Pst},   {"\\DATA\\pic\\1.jpg", PictureKind::Jpg},
        {"jpg", PictureKind::Jpg},     {"a.jpeg", PictureKind::None},
        {"a.jpg ", PictureKind::None}, {"a.png", PictureKind::None},
        {"pg", PictureKind::None},     {"", PictureKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureKindOf(c.path), c.kind) << c.path;
}

class PictureFileLoaderTest : public ::testing::Test {
protected:
    // Returns the full path; a file that cannot be opened is recorded as a failure, but its path
    // is still returned.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Both write the fixture's 40 x 30 image encoded with the given password, or with none for a
    // PTT given nullopt.
    QString pst(qint32 password, const QString& name = "a.pst")
    {
        return write(name, encodePstPicture(image, password));
    }
    QString ptt(std::optional<qint32> password, const QString& name = "a.ptt")
    {
        return write(name, encodePttPicture(image, password));
    }

    // Loads a picture of the password with the given entry, so that the loader remembers it.
    void remember(PictureKind kind, const QString& entry)
    {
        // The loader keeps the entry's text, while the file takes its numeric value. So "0123"
        // writes a file with password 123, which the queued "0123" opens. clear() then drops this
        // load's calls from the record.
        scripted->queueInput(entry);
        const qint32 number = entry.toInt();
        const QString path = kind == PictureKind::Pst ? pst(number, "r.pst") : ptt(number, "r.ptt");
        ASSERT_TRUE(loader.LoadPictureFile(path).loaded());
        scripted->clear();
    }

    // Each inputBox call's arguments, to compare against readPrompt or savePrompt.
    QList<QStringList> prompts() const
    {
        QList<QStringList> result;
        for (const auto& call : scripted->callsOf("inputBox"))
            result << call.args;
        return result;
    }
    qsizetype beeps() const { return scripted->callsOf("beep").size(); }

    QTemporaryDir dir;
    ScopedScriptedServices scripted;
    PictureFileLoader loader;
    const QImage image = photoLikePicture(40, 30);
};

// The picture a file holds decides how it is read, whatever its name says; the viewer's own
// kinds, which no signature marks, go by their extension.
TEST_F(PictureFileLoaderTest, LoadsThePictureAFileHoldsWhateverItsNameSays)
{
    // Kind comes from content. PNG bytes named png.jpg are Other, and JPEG bytes named jpeg.bmp or
    // with no extension are Jpg. "f.jpeg" is Jpg here, although pictureKindOf gives None for that
    // name.
    const QByteArray jpeg = encodeJpeg(image, 90);
    const auto qtFile = [this](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(image.save(&buffer, format));
        return bytes;
    };
    const QByteArray bmp = qtFile("BMP");
    const QByteArray png = qtFile("PNG");
    const struct {
        const char* name;
        QByteArray bytes;
        PictureKind kind;
    } pictures[] = {
        {"a.jpg", jpeg, PictureKind::Jpg},
        {"b.JPG", jpeg, PictureKind::Jpg},
        {"c.jPg", jpeg, PictureKind::Jpg},
        {"d.bmp", bmp, PictureKind::Bmp},
        {"e.BmP", bmp, PictureKind::Bmp},
        {"f.jpeg", jpeg, PictureKind::Jpg},
        {"png.jpg", png, PictureKind::Other},
        {"g.png", png, PictureKind::Other},
        {"h.gif", blueGifPixel(), PictureKind::Other},
        {"i.ico", qtFile("ICO"), PictureKind::Other},
        {"jpeg.bmp", jpeg, PictureKind::Jpg},
        {"照片", jpeg, PictureKind::Jpg},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const QString path = write(p.name, p.bytes);
        EXPECT_EQ(pictureKindOfFile(path), p.kind);
        const PictureLoadResult result = loader.LoadPictureFile(path);
        EXPECT_EQ(result.status, PictureLoadResult::Loaded);
        EXPECT_EQ(result.kind, p.kind);
        // The GIF is a single pixel; every other picture is the fixture's 40 x 30.
        EXPECT_EQ(result.image.size(), p.bytes == blueGifPixel() ? QSize(1, 1) : image.size());
        EXPECT_FALSE(result.incomplete);
    }

    // Text bytes give NoKind even under a .png name, with no picture and no error.
    for (const char* name : {"notes.txt", "text.png"}) {
        const PictureLoadResult none = loader.LoadPictureFile(write(name, "no picture"));
        EXPECT_EQ(none.status, PictureLoadResult::NoKind) << name;
        EXPECT_TRUE(none.image.isNull()) << name;
    }
    // A missing .jpeg file has neither content nor a kind from its name, so it is NoKind and makes
    // no scripted call. A missing .jpg has a kind and throws, as does an empty one.
    EXPECT_EQ(loader.LoadPictureFile(dir.filePath("missing.jpeg")).status, PictureLoadResult::NoKind);
    EXPECT_TRUE(scripted->calls().isEmpty());
    EXPECT_THROW(loader.LoadPictureFile(dir.filePath("missing.jpg")), PlatformError);
    EXPECT_THROW(loader.LoadPictureFile(write("empty.jpg", QByteArray())), PlatformError);

    // A JPEG cut short gives what it holds, as other viewers show it.
    const PictureLoadResult cut = loader.LoadPictureFile(write("cut.jpg", cutJpeg(jpeg)));
    // The cut file is Loaded with incomplete set and at full size. Its first four rows, 40 x 4
    // pixels, must equal those of a full decode.
    EXPECT_EQ(cut.status, PictureLoadResult::Loaded);
    EXPECT_TRUE(cut.incomplete);
    EXPECT_EQ(cut.image.size(), image.size());
    EXPECT_EQ(cut.image.copy(0, 0, 40, 4), decodeJpeg(jpeg).copy(0, 0, 40, 4));
}

// The password is a number: "0123" opens a picture whose password is 123.
TEST_F(PictureFileLoaderTest, PttPasswordIsAskedOnceAndComparedAsANumber)
{
    const struct {
        const char* name;
        const char* remembered;  // empty: nothing remembered
        std::optional<QString> answer;
        PictureLoadResult::Status status;
        int prompts;
        const char* rememberedAfter;
    } cases[] = {
        {"the remembered password opens at once", "123", std::nullopt, PictureLoadResult::Loaded, 0, "123"},
        {"another password asks once", "99", "123", PictureLoadResult::Loaded, 1, "123"},
        {"wrong after the prompt", "", "12", PictureLoadResult::Refused, 1, "12"},
        {"cancelled prompt", "99", std::nullopt, PictureLoadResult::Refused, 1, ""},
        {"a leading zero", "", "0123", PictureLoadResult::Loaded, 1, "0123"},
        {"a leading zero remembered", "0123", std::nullopt, PictureLoadResult::Loaded, 0, "0123"},
        {"a plus sign", "", "+123", PictureLoadResult::Loaded, 1, "+123"},
        {"another number with the same digits", "", "1230", PictureLoadResult::Refused, 1, "1230"},
        {"not a number", "", "123abc", PictureLoadResult::Refused, 1, "123abc"},
    };
    // The file is always written with password 123. "0123" and "+123" match it as numbers; "1230"
    // and "123abc" do not. A wrong entry is still kept as text ("12"), while a cancelled prompt
    // leaves nothing remembered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loader = PictureFileLoader();
        if (*c.remembered)
            remember(PictureKind::Ptt, c.remembered);
        // An answer is queued only when a prompt is expected; the cancelled case queues nullopt.
        if (c.prompts)
            scripted->queueInput(c.answer);
        QList<bool> dialogs;
        PictureLoadOptions options;
        options.onDialog = [&](bool open) { dialogs << open; };

        const PictureLoadResult result = loader.LoadPictureFile(ptt(123), options);

        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.image.isNull(), c.status != PictureLoadResult::Loaded);
        EXPECT_EQ(prompts(), QList<QStringList>(c.prompts, readPrompt));
        const bool refused = c.status == PictureLoadResult::Refused;
        // A refusal shows one message and one beep. It also adds a second open-and-close pair to
        // the dialog hook, so "wrong after the prompt" expects 2 pairs.
        EXPECT_EQ(scripted->messages(), refused ? QStringList{"密码错误！"} : QStringList{});
        EXPECT_EQ(beeps(), refused ? 1 : 0);
        EXPECT_EQ(dialogs, openAndClosed(c.prompts + (refused ? 1 : 0)));
        EXPECT_EQ(loader.pttPassword(), c.rememberedAfter);
        scripted->clear();
    }
}

TEST_F(PictureFileLoaderTest, PttWithoutPasswordCountsRowsAndFailsSilentlyOrLoudly)
{
    QList<int> rows;
    PictureLoadOptions options;
    // The hook hears a running count per line read: 31 calls for the 30 rows, the last call
    // reporting 31, the same as pttRowCount.
    options.onPttRowLine = [&](int lines) { rows << lines; };
    const PictureLoadResult result = loader.LoadPictureFile(ptt(std::nullopt), options);
    EXPECT_EQ(result.image, image);
    EXPECT_EQ(result.pttRowCount, image.height() + 1);
    EXPECT_EQ(rows.size(), image.height() + 1);
    EXPECT_EQ(rows.last(), image.height() + 1);

    // Flipping the low bit of a digit character gives another digit (0 and 1 swap, 2 and 3 swap,
    // and so on). The loader refuses the altered file rather than show a different picture.
    QByteArray altered = encodePttPicture(image);
    altered[altered.indexOf('\n') + 1] ^= 1;  // the first digit of pixel (0, 0)
    const PictureLoadResult refused = loader.LoadPictureFile(write("b.PTT", altered));
    EXPECT_EQ(refused.status, PictureLoadResult::Refused);
    EXPECT_TRUE(refused.image.isNull());

    // "2x" and "t" are not numbers. The error must name the file, and no box or beep is used for a
    // PTT without a password.
    try {
        loader.LoadPictureFile(write("c.ptt", "40,30,2x,\r\n0,t,\r\n"));
        ADD_FAILURE() << "a malformed file loaded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains("c.ptt"));
    }
    EXPECT_TRUE(scripted->calls().isEmpty());
}

TEST_F(PictureFileLoaderTest, PstPasswordIsRememberedUntilItFails)
{
    const struct {
        const char* name;
        bool defaultPassword;
        std::optional<QString> answer;
        qint32 writtenWith;
        std::optional<PictureLoadResult::Status> status;  // nullopt: the load fails with an error
        const char* rememberedAfter;
    } cases[] = {
        {"cancel takes the default", true, std::nullopt, 975310, PictureLoadResult::Loaded, "975310"},
        {"empty takes the default", true, "", 975310, PictureLoadResult::Loaded, "975310"},
        {"typed password", false, "4242", 4242, PictureLoadResult::Loaded, "4242"},
        {"same low byte", true, "4498", 4242, PictureLoadResult::Loaded, "4498"},
        {"wrong password", true, "4242", 975310, PictureLoadResult::Refused, ""},
        {"not a number", true, "abc", 975310, PictureLoadResult::Refused, ""},
        {"beyond 32 bits", true, "99999999999", 975310, PictureLoadResult::Refused, ""},
        {"empty without the default", false, "", 975310, std::nullopt, ""},
        {"cancel without the default", false, std::nullopt, 975310, std::nullopt, ""},
    };
    // 4242 = 16 x 256 + 146 and 4498 = 17 x 256 + 146 share their low byte, and "same low byte"
    // expects 4498 to open a file written with 4242. Without defaultPstPassword, an empty or
    // cancelled entry throws instead of being refused. A refused entry leaves nothing remembered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loader = PictureFileLoader();
        const QString path = pst(c.writtenWith);
        scripted->queueInput(c.answer);
        PictureLoadOptions options;
        options.defaultPstPassword = c.defaultPassword;

        if (c.status) {
            const PictureLoadResult result = loader.LoadPictureFile(path, options);
            EXPECT_EQ(result.status, *c.status);
            // Nothing is remembered after the reset, so every case reaches the prompt.
            EXPECT_TRUE(result.pstPasswordAsked);
            EXPECT_EQ(result.image.isNull(), *c.status != PictureLoadResult::Loaded);
            if (result.loaded()) {
                EXPECT_EQ(result.image.size(), image.size());
            }
        } else {
            EXPECT_THROW(loader.LoadPictureFile(path, options), PlatformError);
        }
        EXPECT_EQ(prompts(), QList<QStringList>{readPrompt});
        const bool refused = c.status == PictureLoadResult::Refused;
        EXPECT_EQ(scripted->messages(), refused ? QStringList{"密码错误！"} : QStringList{});
        EXPECT_EQ(beeps(), refused ? 1 : 0);
        EXPECT_EQ(loader.pstPassword(), c.rememberedAfter);

        // The next PST picture asks only when nothing is remembered.
        scripted->clear();
        scripted->queueInput(QString::number(c.writtenWith));
        const PictureLoadResult next = loader.LoadPictureFile(pst(c.writtenWith, "b.pst"), options);
        EXPECT_EQ(next.pstPasswordAsked, *c.rememberedAfter == 0);
        EXPECT_EQ(prompts().size(), *c.rememberedAfter == 0 ? 1 : 0);
        scripted->clear();
    }
}

TEST_F(PictureFileLoaderTest, PstFileThatCannotBeReadFailsBeforeAnyPrompt)
{
    const QByteArray jpeg = encodeJpeg(image, 90);
    // 1000 bytes of JPEG passed through PstTransform, and a missing file, both throw before any
    // box, and no password gets remembered.
    EXPECT_THROW(loader.LoadPictureFile(write("short.pst", PstTransform(jpeg.left(1000), 975310))), PlatformError);
    EXPECT_THROW(loader.LoadPictureFile(dir.filePath("missing.pst")), PlatformError);
    EXPECT_TRUE(scripted->calls().isEmpty());
    EXPECT_TRUE(loader.pstPassword().isEmpty());
}

// A picture file cut short is reported as incomplete: never shown as garbage, never called a
// wrong password, and the password that opened it is kept.
TEST_F(PictureFileLoaderTest, CutFilesAreReportedAsIncompletePictures)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    const QByteArray pttBytes = encodePttPicture(image);
    const QByteArray pstBytes = encodePstPicture(image, 975310);
    ASSERT_GT(pstBytes.size(), 1100);
    // The PTT is cut at a line end past its middle, so the reason counts the whole lines kept
    // against the 30 expected. The BMP loses its last 100 bytes and the PST its last 60.
    const QByteArray cutPtt = pttBytes.left(pttBytes.indexOf("\r\n", pttBytes.size() / 2));
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"cut.bmp", bmp.left(bmp.size() - 100),
         QStringLiteral("BMP 图片文件不完整（只有 %1 字节，应有 %2 字节）").arg(bmp.size() - 100).arg(bmp.size())},
        {"cut.ptt", cutPtt,
         QStringLiteral("PTT 图片文件不完整（只有 %1 行图像数据，应有 30 行）").arg(cutPtt.count("\r\n"))},
        {"cut.pst", pstBytes.left(pstBytes.size() - 60), QStringLiteral("JPEG 图片不完整")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loader = PictureFileLoader();
        scripted->queueInput(QStringLiteral("975310"));
        const QString path = write(c.name, c.bytes);
        try {
            loader.LoadPictureFile(path);
            ADD_FAILURE() << "an incomplete picture was shown";
        } catch (const PlatformError& error) {
            // The message wraps the path and the kind's reason, and no message box or beep
            // accompanies it.
            EXPECT_EQ(error.message(), QStringLiteral("无法打开图片“%1”：%2").arg(path, c.reason));
        }
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_EQ(beeps(), 0);
        scripted->clear();
    }
    // The loader was reset before the cut.pst case, the last one. So 975310 here is the password
    // that opened that file, kept despite the cut.
    EXPECT_EQ(loader.pstPassword(), "975310") << "the password fitted";
}

TEST_F(PictureFileLoaderTest, PstWrongPasswordPausesTheCallerAroundEachBox)
{
    QList<bool> dialogs;
    QList<qsizetype> callsSoFar;
    PictureLoadOptions options;
    options.onDialog = [&](bool open) {
        dialogs << open;
        // Records how many scripted calls had happened at each hook call, placing the prompt, beep
        // and message between the opens and closes.
        callsSoFar << scripted->calls().size();
    };
    // "1" is wrong for a file written with 975310, so the load is Refused after one prompt.
    scripted->queueInput("1");
    EXPECT_EQ(loader.LoadPictureFile(pst(975310), options).status, PictureLoadResult::Refused);
    EXPECT_EQ(dialogs, openAndClosed(2));
    // prompt inside the first pair; beep, then the message inside the second
    EXPECT_EQ(callsSoFar, QList<qsizetype>({0, 1, 2, 3}));
}

TEST_F(PictureFileLoaderTest, PstSavePasswords)
{
    // Save asks only when nothing is remembered, and keeps what was typed. SaveAs always asks, and
    // in every case leaves the remembered password as it was. An empty entry gives 975310, and
    // cancel gives nullopt. Text that is not all digits, such as "x7" or "5 " with its trailing
    // space, gives nullopt with a message.
    enum Command { Save, SaveAs };
    const struct {
        const char* name;
        Command command;
        const char* remembered;
        std::optional<QString> answer;
        std::optional<qint32> password;
        bool asks;
        const char* rememberedAfter;
    } cases[] = {
        {"save asks while nothing is remembered", Save, "", "77", 77, true, "77"},
        {"save: empty entry is the default", Save, "", "", 975310, true, "975310"},
        {"save: cancel writes nothing", Save, "", std::nullopt, std::nullopt, true, ""},
        {"save uses the remembered password", Save, "4242", std::nullopt, 4242, false, "4242"},
        {"save: no number writes nothing", Save, "", "x7", std::nullopt, true, ""},
        {"save as always asks and keeps nothing", SaveAs, "4242", "5", 5, true, "4242"},
        {"save as: empty entry is the default", SaveAs, "", "", 975310, true, ""},
        {"save as: cancel writes nothing", SaveAs, "4242", std::nullopt, std::nullopt, true, "4242"},
        {"save as: no number writes nothing", SaveAs, "4242", "5 ", std::nullopt, true, "4242"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loader = PictureFileLoader();
        if (*c.remembered)
            remember(PictureKind::Pst, c.remembered);
        if (c.asks)
            scripted->queueInput(c.answer);

        const std::optional<qint32> password = c.command == Save ? loader.pstSavePassword()
                                                                 : loader.pstSaveAsPassword();

        EXPECT_EQ(password, c.password);
        EXPECT_EQ(prompts(), c.asks ? QList<QStringList>{savePrompt} : QList<QStringList>{});
        // The message is expected only when an answer was typed and no password came back; a
        // cancel gives nullopt silently.
        const bool notANumber = !password && c.answer;
        EXPECT_EQ(scripted->messages(), notANumber ? QStringList{"密码错误：密码只能输入数字！"} : QStringList{});
        EXPECT_EQ(loader.pstPassword(), c.rememberedAfter);
        scripted->clear();
    }
}

}  // namespace
