#include "browser_fixture.h"

#include "platform/desktop_wallpaper.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_orientation.h"
#include "support/photo_picture.h"
#include "viewer/picture_checks.h"
#include "viewer/tform42.h"

#include <QFile>

namespace {

class FileCommandsTest : public BrowserTest {
protected:
    // The folder of the save tests: one picture of each kind.
    void writeFolder()
    {
        picture("a.jpg", photo);
        picture("b.bmp", textured);
        picture("c.ptt", blue);
        picture("d.pst", photo, 1234);
    }

    // The picture a file holds, read as its extension says.
    QImage readBack(const QString& path, std::optional<qint32> password = std::nullopt) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QImage();
        const QByteArray bytes = file.readAll();
        const QString kind = path.right(3).toLower();
        if (kind == u"jpg")
            return decodeJpeg(bytes);
        if (kind == u"ptt")
            return decodePttPicture(bytes).image;
        if (kind == u"pst")
            return decodePstPicture(bytes, password.value());
        return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    }

    const QImage photo = photoLikePicture(64, 48);
    // Detailed enough that its JPEG is long enough for a PST picture.
    const QImage textured = photoLikePicture(40, 30);
    const QImage blue = filled(qRgb(0, 0, 200), 30, 20);
};

TEST_F(FileCommandsTest, SaveWritesTheShownPictureBackAsItsOwnKind)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));
    services->queueInput("1234");

    const struct {
        const char* name;
        std::optional<qint32> password;
        bool exact;  // lossless kinds give the rotated picture back pixel for pixel
    } files[] = {{"a.jpg", {}, false}, {"b.bmp", {}, true}, {"c.ptt", {}, true}, {"d.pst", 1234, false}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(entry(), f.name);
        Form27->N902Click();
        const QImage rotated = shown();
        Form27->N29->click();
        const QImage saved = readBack(folder.filePath(QStringLiteral("pics/") + f.name), f.password);
        EXPECT_EQ(saved.size(), rotated.size());
        if (f.exact) {
            EXPECT_EQ(saved, rotated);
        }
        Form27->N1Click();
        landed();
    }
    EXPECT_EQ(services->callsOf("inputBox").size(), 1) << "the PST password of the run is used again";
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, APstSaveWithoutAPasswordOfTheRunAsksAndTakesTheDefault)
{
    const QString path = picture("d.pst", photo, 975310);
    const QByteArray original = folder.readBytes("pics/d.pst");
    startViewer(path);
    ASSERT_EQ(shown().size(), photo.size());

    // As after the converter's save in place: no password of the run.
    pictureFileLoader().clearPstPassword();
    services->queueInput("abc");
    Form27->N29->click();
    EXPECT_EQ(services->messages(), QStringList({"密码错误：密码只能输入数字！"}));
    EXPECT_EQ(folder.readBytes("pics/d.pst"), original) << "nothing is written";

    services->queueInput(QString());
    Form27->N29->click();
    const ServicesCall prompt = services->callsOf("inputBox").last();
    EXPECT_EQ(prompt.args.value(0), "密码保护，默认为\"975310\"");
    EXPECT_EQ(prompt.args.value(1), "设置密码：");
    EXPECT_EQ(readBack(path, 975310).size(), photo.size());
    EXPECT_EQ(pictureFileLoader().pstPassword(), "975310") << "kept for the rest of the run";
}

// A picture refused for its password leaves the one before shown, while the list moved on: save
// and delete act on the picture the user sees, never on the refused file.
TEST_F(FileCommandsTest, SaveAndDeleteActOnThePictureShownNotOnARefusedOne)
{
    writeFolder();
    startViewer(folder.filePath("pics/c.ptt"));
    const QByteArray refused = folder.readBytes("pics/d.pst");
    services->queueInput("99");
    Form27->N1Click();
    landed();
    ASSERT_EQ(entry(), "d.pst");
    ASSERT_EQ(shown(), blue);

    Form27->N902Click();
    Form27->N29->click();
    EXPECT_EQ(folder.readBytes("pics/d.pst"), refused);
    EXPECT_EQ(readBack(folder.filePath("pics/c.ptt")).size(), QSize(20, 30));

    services->queueMessageBoxAnswer(mb::IdYes);
    Form27->N30->click();
    EXPECT_FALSE(folder.exists("pics/c.ptt"));
    EXPECT_TRUE(folder.exists("pics/d.pst"));
    EXPECT_EQ(Form27->FileListBox1->fileNames(), QStringList({"a.jpg", "b.bmp", "d.pst"}));
}

TEST_F(FileCommandsTest, SaveAsWritesTheKindOfTheTypeChosen)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.bmp"));
    const QString filter = "Jpg file(*.jpg)|*.jpg|Bmp file(*.bmp)|*.bmp|Ptt file(*.ptt)|*.ptt|Pst file(*.pst)|*.pst";

    const struct {
        int type;
        const char* name;
        const char* offeredExtension;  // offered by this dialog: the one chosen before
    } saves[] = {
        {3, "out/one.ptt", "jpg"}, {2, "out/two.bmp", "ptt"}, {1, "out/three.jpg", "bmp"}, {4, "out/four.pst", "jpg"}};
    QDir().mkpath(folder.filePath("out"));
    services->queueInput(QString());  // the PST password: the default
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        services->queueSaveFilter(s.type);
        services->queueSaveFile(folder.filePath(s.name));
        Form27->N901->click();
        const ServicesCall dialog = services->callsOf("saveFile").last();
        EXPECT_EQ(dialog.args.value(1), filter);
        EXPECT_EQ(dialog.args.value(3), folder.filePath("pics")) << "it opens in the picture's folder";
        EXPECT_EQ(dialog.args.value(5), s.offeredExtension);
        const QImage saved = readBack(folder.filePath(s.name), 975310);
        EXPECT_EQ(saved.size(), textured.size());
        if (s.type != 1 && s.type != 4) {
            EXPECT_EQ(saved, textured);
        }
    }
    EXPECT_EQ(Form27->SavePictureDialog1.filterIndex, 4) << "the type chosen is offered next time";
    EXPECT_EQ(Form27->SavePictureDialog1.defaultExt, "pst");
    EXPECT_TRUE(pictureFileLoader().pstPassword().isEmpty()) << "save as keeps no password";

    // Cancelled, nothing is written.
    Form27->N901->click();
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, ATurnedJpegIsSavedWithoutLossAndKeepsItsExifWithTheOrientationUpright)
{
    // A phone's photo, taken upright and stored on its side.
    const QImage upright = photoPicture(QSize(64, 48));
    const QByteArray phone = withExifOrientation(encodeJpeg(storedForOrientation(upright, 6), 92), 6);
    const QImage stored = decodeJpeg(withUprightOrientation(phone, jpegExifOrientation(phone)));
    folder.writeBytes("pics/a.jpg", phone);
    startViewer(folder.filePath("pics/a.jpg"));
    ASSERT_EQ(shown().size(), upright.size()) << "shown upright";

    // Turned back the way the phone stored it and saved: the file's very blocks, so its very
    // pixels, with its EXIF block, now saying upright.
    Form27->N2701Click();
    Form27->N29->click();
    const QByteArray saved = folder.readBytes("pics/a.jpg");
    EXPECT_EQ(jpegExifOrientation(saved).value, 1);
    EXPECT_TRUE(saved.contains("Morphalux Camera")) << "the rest of the EXIF block kept";
    EXPECT_EQ(decodeJpeg(saved), stored);

    // A quarter turn saved four times over comes round to the same pixels.
    for (int i = 0; i < 4; ++i) {
        Form27->N902Click();
        Form27->N29->click();
    }
    EXPECT_EQ(decodeJpeg(folder.readBytes("pics/a.jpg")), stored);

    // Saved as another JPEG, the picture is turned from its file all the same.
    Form27->N1801Click();
    services->queueSaveFilter(1);
    services->queueSaveFile(folder.filePath("half.jpg"));
    Form27->N901->click();
    const QByteArray half = folder.readBytes("half.jpg");
    EXPECT_EQ(jpegExifOrientation(half).value, 1);
    EXPECT_LT(pictureDifference(decodeJpeg(half), stored.transformed(QTransform().rotate(180))).mean, 0.5);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, AJpegThatCannotBeTurnedLosslesslyIsEncodedAnewWithItsExifUpright)
{
    // 70 x 30 pixels: the blocks along two edges are cut, and cannot move without loss.
    const QByteArray phone = withExifOrientation(encodeJpeg(photoPicture(QSize(70, 30)), 92), 6);
    folder.writeBytes("pics/a.jpg", phone);
    startViewer(folder.filePath("pics/a.jpg"));
    Form27->N902Click();
    const QImage turned = shown();
    Form27->N29->click();
    const QByteArray saved = folder.readBytes("pics/a.jpg");
    EXPECT_EQ(jpegExifOrientation(saved).value, 1);
    EXPECT_TRUE(saved.contains("Morphalux Camera"));
    EXPECT_EQ(decodeJpeg(saved).size(), turned.size());
    EXPECT_TRUE(services->errors().isEmpty());
}

// Save as never writes without the user's yes: a file that is there already is replaced only
// after a question that names it, and a cancelled password prompt writes nothing.
TEST_F(FileCommandsTest, SaveAsReplacesAFileOnlyAfterAQuestionThatNamesIt)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.bmp"));
    QDir().mkpath(folder.filePath("out"));
    folder.writeBytes("out/old.jpg", "the user's file");
    const QString old = folder.filePath("out/old.jpg");
    const QString question = "文件“" + old + "”已经存在，是否覆盖？";

    // No: the dialog comes again where the name was refused; cancelled there, nothing is written.
    services->queueSaveFile(old);
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueSaveFile(std::nullopt);
    Form27->N901->click();
    EXPECT_EQ(folder.readBytes("out/old.jpg"), "the user's file");
    EXPECT_EQ(services->messages(), QStringList({question}));
    EXPECT_EQ(services->callsOf("messageBox").value(0).args.value(2).toInt(), mb::YesNo | mb::IconQuestion);
    ASSERT_EQ(services->callsOf("saveFile").size(), 2);
    EXPECT_EQ(services->callsOf("saveFile")[1].args.value(3), folder.filePath("out"));

    // Yes replaces it.
    services->clear();
    services->queueSaveFile(old);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form27->N901->click();
    EXPECT_EQ(readBack(old).size(), textured.size());
    EXPECT_EQ(services->messages(), QStringList({question}));

    // The PST password prompt cancelled: nothing is written, in a new file or over one.
    services->clear();
    services->queueSaveFilter(4);
    services->queueSaveFile(folder.filePath("out/new.pst"));
    services->queueInput(std::nullopt);
    Form27->N901->click();
    EXPECT_FALSE(folder.exists("out/new.pst"));
    const QByteArray pst = folder.readBytes("pics/d.pst");
    services->queueInput("1234");
    Form27->N1Click();
    landed();
    Form27->N1Click();
    landed();
    ASSERT_EQ(shown().size(), photo.size());
    pictureFileLoader().clearPstPassword();
    services->queueInput(std::nullopt);
    Form27->N29->click();
    EXPECT_EQ(folder.readBytes("pics/d.pst"), pst);
    EXPECT_TRUE(pictureFileLoader().pstPassword().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, DeleteAsksAndShowsThePictureThatFollowed)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.bmp"));

    for (int answer : {mb::IdNo, mb::IdCancel}) {
        services->queueMessageBoxAnswer(answer);
        Form27->N30->click();
        EXPECT_TRUE(folder.exists("pics/b.bmp"));
    }
    const ServicesCall question = services->callsOf("messageBox").first();
    EXPECT_EQ(question.args.value(0), "确定删除该图片吗？\n“b.bmp”将被移到回收站。");
    EXPECT_EQ(question.args.value(2).toInt(), mb::YesNoCancel | mb::IconInformation);

    Form42->show();
    Form42->Edit2->clear();
    services->queueMessageBoxAnswer(mb::IdYes);
    Form27->N30->click();
    EXPECT_FALSE(folder.exists("pics/b.bmp"));
    EXPECT_EQ(QDir(services->trashFolder()).entryList(QDir::Files).size(), 1) << "in the trash";
    EXPECT_EQ(Form27->FileListBox1->fileNames(), QStringList({"a.jpg", "c.ptt", "d.pst"}));
    EXPECT_EQ(entry(), "c.ptt");
    EXPECT_EQ(shown(), blue);
    EXPECT_EQ(Form42->Edit2->text(), "Quellmark") << "the picture manager reads its folder again";
    EXPECT_FALSE(programEnded);
}

TEST_F(FileCommandsTest, WhereNoTrashTakesThePictureOnlyASecondYesDeletesItForGood)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.bmp"));
    const QString permanent = "无法把“b.bmp”移到回收站。\n要永久删除该图片吗？删除后无法恢复。";

    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueTrashResult(false);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form27->N30->click();
    EXPECT_TRUE(folder.exists("pics/b.bmp"));
    EXPECT_EQ(services->messages().value(1), permanent);
    EXPECT_EQ(services->callsOf("messageBox").value(1).args.value(2).toInt(), mb::YesNo | mb::IconWarning);
    EXPECT_EQ(entry(), "b.bmp");

    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueTrashResult(false);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form27->N30->click();
    EXPECT_FALSE(folder.exists("pics/b.bmp"));
    EXPECT_EQ(entry(), "c.ptt");
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, DeletingTheLastPictureEndsTheViewer)
{
    const QString path = picture("only.bmp", textured);
    folder.writeText("pics/notes.txt", "kept");
    startViewer(path);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form27->N30->click();
    EXPECT_FALSE(folder.exists("pics/only.bmp"));
    EXPECT_TRUE(folder.exists("pics/notes.txt"));
    EXPECT_TRUE(programEnded);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FileCommandsTest, WallpaperShowsThePictureAndRestoreGivesTheUsersOneBack)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.bmp"));
    const DesktopWallpaper users = services->wallpaper();

    Form27->N23->click();
    EXPECT_TRUE(services->callsOf("restoreDesktopWallpaper").isEmpty()) << "nothing to give back yet";

    Form27->N9->click();
    const QString file = wallpaperFolder() + "/change.bmp";
    EXPECT_EQ(readBack(file), textured);
    EXPECT_EQ(services->wallpaper().picture, file);
    EXPECT_EQ(services->wallpaper().layout, "centred");
    EXPECT_EQ(Form27->Edit1->text(), users.layout);
    EXPECT_EQ(Form27->Edit2->text(), users.picture);

    Form27->N1Click();
    landed();
    Form27->N22->click();
    EXPECT_EQ(readBack(file), blue);
    EXPECT_EQ(services->wallpaper().layout, "tiled");
    EXPECT_EQ(services->callsOf("desktopWallpaper").size(), 1) << "the user's wallpaper is read once";

    Form27->N23->click();
    EXPECT_EQ(services->wallpaper(), users);
    EXPECT_TRUE(services->messages().isEmpty());

    // A desktop whose wallpaper cannot be set is told plainly.
    services->setWallpaperDesktopKnown(false);
    Form27->N9->click();
    Form27->N23->click();
    EXPECT_EQ(services->messages().size(), 2);
    // ...and its refusal leaves nothing behind: the file set before stays as it was, and where
    // there was none there is none.
    EXPECT_EQ(readBack(file), blue);
    EXPECT_FALSE(QFile::exists(file + ".before"));
    ASSERT_TRUE(QFile::remove(file));
    Form27->N22->click();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + ".before"));
}

}  // namespace
