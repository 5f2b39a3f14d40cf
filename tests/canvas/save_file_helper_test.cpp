#include "canvas_fixture.h"

#include "design/save_file_helper.h"
#include "forms/tform18.h"
#include "forms/tform21.h"
#include "forms/tform5.h"

#include "platform/controls/file_dialog_component.h"
#include "support/disk_fault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The one question before files from outside come into the album's folder.
QString copyQuestion(int files, const QString& folder)
{
    return QStringLiteral("复制 %1 个文件到相册文件夹？\n它们将复制到“%2”，保留原来的文件名。").arg(files).arg(folder);
}

class SaveFileHelper : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        startDesign();
        // Only what the helper itself asks of the desktop counts.
        services->clear();
    }

    // An element picker: the user picked path with the open dialog of the purpose's kind.
    void pickForElement(const QString& purpose, const QString& section, const QString& path)
    {
        Form3->Edit10->setText(purpose);
        FileDialog& dialog = purpose.startsWith("picture") ? Form3->OpenPictureDialog1 : Form3->OpenDialog1;
        dialog.setFileName(path);
        shared().ScratchRelativePath = cutToStoredPath(path);
        Form3->Edit9->setText(section);
        Form3->Button9Click();
    }

    QString outsideFile(const QString& name, const QByteArray& bytes = "bytes of the picked file")
    {
        const QString path = elsewhere.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // storePickedFile as an element picker calls it, for the purpose's own open dialog.
    bool storePickedFileNamed(const QString& purpose, const QString& path)
    {
        Form3->Edit10->setText(purpose);
        FileDialog& dialog = purpose.startsWith("picture") ? Form3->OpenPictureDialog1 : Form3->OpenDialog1;
        dialog.setFileName(path);
        return storePickedFile(dialog, Form3->Edit9->text());
    }

    QTemporaryDir elsewhere;
};

TEST_F(SaveFileHelper, AFileInsideTheProgramFolderIsStoredByItsPathBehindTheBaseFolder)
{
    folder.writeBytes("\\pic\\a.jpg", "jpeg");
    pickForElement("picture", "spicture2", folder.path() + "/pic/a.jpg");
    EXPECT_EQ(key("spicture2", "picture"), "\\pic\\a.jpg");
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->callsOf("saveFile").isEmpty());
    // The key is written after the undo copy of the file as it was.
    EXPECT_FALSE(folder.readText("\\bak.dat").contains("spicture2"));
    EXPECT_TRUE(folder.exists("\\bak.dat"));
}

// A file from outside comes into the album's folder for its kind after one question, under its
// own name; a name another file holds there, in any letter case, is numbered, and nothing of the
// album is replaced.
TEST_F(SaveFileHelper, AFileOutsideIsCopiedIntoTheAlbumsFolderUnderItsOwnName)
{
    const QString picked = outsideFile("photos/sea.JPG");
    folder.writeText("\\pic\\sea.jpg", "an older file of that name");
    folder.writeText("\\pic\\sea(2).JPG", "another one");
    services->queueMessageBoxAnswer(mb::IdYes);
    pickForElement("picture2", "spicture3", picked);

    EXPECT_EQ(services->messages(), QStringList{copyQuestion(1, folder.path() + "/pic")});
    EXPECT_TRUE(services->callsOf("saveFile").isEmpty());
    EXPECT_EQ(folder.readText("\\pic\\sea.jpg"), "an older file of that name");
    EXPECT_EQ(folder.readText("\\pic\\sea(2).JPG"), "another one");
    EXPECT_EQ(folder.readBytes("\\pic\\sea(3).JPG"), "bytes of the picked file");
    EXPECT_EQ(key("spicture3", "picture2"), "\\pic\\sea(3).JPG");
    EXPECT_EQ(shared().ScratchRelativePath, "\\pic\\sea(3).JPG");

    // Picked again (for another element), the copy already there is taken without a question.
    services->clear();
    pickForElement("picture", "spicture4", picked);
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(key("spicture4", "picture"), "\\pic\\sea(3).JPG");
}

TEST_F(SaveFileHelper, ADeclinedCopyStoresNothing)
{
    const QString picked = outsideFile("ring.wav");
    services->queueMessageBoxAnswer(mb::IdNo);
    Form3->Edit9->setText("button4");
    EXPECT_FALSE(storePickedFileNamed("sound", picked));
    EXPECT_EQ(key("button4", "sound"), "<none>");
    EXPECT_EQ(services->messages(), QStringList{copyQuestion(1, folder.path() + "/sound")});
    EXPECT_FALSE(folder.exists("\\sound\\ring.wav"));
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// Many files picked at once cost one question; those that cannot be copied are said in one
// report and left out, the others come.
TEST_F(SaveFileHelper, ManyFilesComeAfterOneQuestionAndTheFailuresAreSaidOnce)
{
    QStringList picked;
    for (int i = 1; i <= 19; ++i)
        picked << outsideFile(QStringLiteral("trip/IMG_%1.JPG").arg(i), QByteArray::number(i));
    const QString inside = folder.path() + "/pic/in.jpg";
    folder.writeText("\\pic\\in.jpg", "inside");
    const DiskFault full(
        ENOSPC, [](const QString& native) { return native.endsWith("IMG_4.JPG") || native.endsWith("IMG_7.JPG"); });
    services->queueMessageBoxAnswer(mb::IdYes);
    const QStringList brought = bringIntoProgramFolder(QStringList{inside} + picked, PickedFileKind::Picture);

    ASSERT_EQ(brought.size(), 20);
    EXPECT_EQ(brought[0], inside);
    for (int i = 1; i <= 19; ++i) {
        SCOPED_TRACE(i);
        if (i == 4 || i == 7) {
            EXPECT_EQ(brought[i], "");
        } else {
            EXPECT_EQ(brought[i], folder.path() + QStringLiteral("/pic/IMG_%1.JPG").arg(i));
            EXPECT_EQ(QFile(brought[i]).size(), QByteArray::number(i).size());
        }
    }
    const QStringList messages = services->messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], copyQuestion(19, folder.path() + "/pic"));
    EXPECT_TRUE(messages[1].startsWith("下列文件没有复制到相册文件夹：\n"));
    EXPECT_TRUE(messages[1].contains("IMG_4.JPG") && messages[1].contains("IMG_7.JPG"));
    EXPECT_TRUE(messages[1].contains("磁盘已满"));
}

// A picture of any kind the readers know goes to "\pic" whichever picker chose it, so that a
// photo picked for a picture and for a link comes in once.
TEST_F(SaveFileHelper, EachFileGoesToTheFolderOfItsKind)
{
    const struct {
        const char* name;
        PickedFileKind kind;
        const char* folder;
    } cases[] = {
        {"a.jpg", PickedFileKind::AnyFile, "/pic/"},   {"b.webp", PickedFileKind::AnyFile, "/pic/"},
        {"c.TIFF", PickedFileKind::AnyFile, "/pic/"},  {"d.svg", PickedFileKind::Sound, "/pic/"},
        {"e.heic", PickedFileKind::AnyFile, "/pic/"},  {"f.mp3", PickedFileKind::Sound, "/sound/"},
        {"g.mp3", PickedFileKind::AnyFile, "/files/"}, {"h.txt", PickedFileKind::AnyFile, "/files/"},
        {"i.txt", PickedFileKind::Picture, "/pic/"},
    };
    for (const auto& c : cases) {
        services->queueMessageBoxAnswer(mb::IdYes);
        const QStringList brought = bringIntoProgramFolder({outsideFile(QString::fromLatin1(c.name))}, c.kind);
        ASSERT_EQ(brought.size(), 1) << c.name;
        EXPECT_EQ(brought[0], folder.path() + QString::fromLatin1(c.folder) + QString::fromLatin1(c.name)) << c.name;
    }
}

// Containment is decided on the canonical paths: neither a folder whose name only begins like the
// program folder's, nor a path that leaves it with "..", nor the same tail of the path under the
// program folder makes an outside file an inside one. A link into the folder does.
TEST_F(SaveFileHelper, OnlyAFileWhoseCanonicalPathLiesBelowTheProgramFolderIsInside)
{
    const QString lookAlike = folder.path() + "2";
    QDir().mkpath(lookAlike);
    QFile(lookAlike + "/x.jpg").open(QIODevice::WriteOnly);
    const QString outside = outsideFile("y/z.bmp");
    folder.writeText("\\y\\z.bmp", "a file with the same tail");
    folder.writeText("\\pic\\in.bmp", "inside");
    QFile::link(folder.path() + "/pic", elsewhere.filePath("into"));

    const struct {
        QString path;
        bool inside;
        QString stored;
    } cases[] = {
        {lookAlike + "/x.jpg", false, ""},
        {outside, false, ""},
        {folder.path() + "/" + QDir(folder.path()).relativeFilePath(outside), false, ""},
        {folder.path() + "/pic/../pic/in.bmp", true, "\\pic\\in.bmp"},
        {folder.path() + "/PIC/in.bmp", true, "\\pic\\in.bmp"},
        {elsewhere.filePath("into/in.bmp"), true, "\\pic\\in.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(insideProgramFolder(c.path), c.inside);
        EXPECT_EQ(cutToStoredPath(c.path), c.stored);
    }

    services->queueMessageBoxAnswer(mb::IdNo);
    pickForElement("picture", "pic1", lookAlike + "/x.jpg");
    EXPECT_EQ(services->messages(), QStringList{copyQuestion(1, folder.path() + "/pic")});
    EXPECT_EQ(key("pic1", "picture"), "<none>");
    QDir(lookAlike).removeRecursively();
}

struct EditPurpose {
    const char* purpose;
    Edit* (*edit)();
    const char* pickedName;
    const char* copiedTo;
};

Edit* musicEdit()
{
    return Form18->Edit1;
}
Edit* pageEdit()
{
    return Form21->Edit3;
}
Edit* windowEdit()
{
    return Form5->Edit31;
}

TEST_F(SaveFileHelper, ListAndWindowPickersGetTheCopysWholePathOrNothing)
{
    const EditPurpose cases[] = {
        {"music", musicEdit, "song.wav", "/sound/song.wav"},  {"page", pageEdit, "p.gif", "/pic/p.gif"},
        {"form", windowEdit, "back.jpg", "/pic/back.jpg"},    {"rimform", windowEdit, "walker.bmp", "/pic/walker.bmp"},
        {"avi", windowEdit, "intro.MPG", "/files/intro.MPG"},
    };
    for (const EditPurpose& c : cases) {
        SCOPED_TRACE(c.purpose);
        Edit* edit = c.edit();
        const QString picked = outsideFile(c.pickedName);

        Form3->Edit10->setText(c.purpose);
        edit->setText(picked);
        services->queueMessageBoxAnswer(mb::IdNo);
        Form3->Button9Click();
        EXPECT_EQ(edit->text(), "");

        edit->setText(picked);
        services->queueMessageBoxAnswer(mb::IdYes);
        Form3->Button9Click();
        EXPECT_EQ(edit->text(), folder.path() + c.copiedTo);
        EXPECT_EQ(QFile(folder.path() + c.copiedTo).size(), QByteArray("bytes of the picked file").size());
    }
}

TEST_F(SaveFileHelper, AListPickInsideTheFolderLeavesTheEditAsItIs)
{
    folder.writeBytes("\\sound\\s.mp3", "mp3");
    Form3->Edit10->setText("music");
    Form18->Edit1->setText(folder.path() + "/sound/s.mp3");
    Form3->Button9Click();
    EXPECT_EQ(Form18->Edit1->text(), folder.path() + "/sound/s.mp3");
    EXPECT_EQ(shared().ScratchRelativePath, "\\sound\\s.mp3");
    EXPECT_TRUE(services->calls().isEmpty());
}

TEST_F(SaveFileHelper, ACdAlbumStoresWholePathsAndNeverCopies)
{
    Form1->Edit1->setText(QString());
    const QString picked = outsideFile("cd/a.jpg");
    pickForElement("picture", "spicture1", picked);
    EXPECT_EQ(key("spicture1", "picture"), picked);
    EXPECT_TRUE(services->calls().isEmpty());
}

TEST_F(SaveFileHelper, AnyOtherPurposeDoesNothing)
{
    for (const char* purpose : {"", "Picture", "sound3", "wav"}) {
        Form3->Edit10->setText(purpose);
        Form3->Edit9->setText("spicture1");
        Form5->Edit31->setText(outsideFile("z.bmp"));
        Form3->Button9Click();
    }
    EXPECT_TRUE(services->calls().isEmpty());
    EXPECT_EQ(key("spicture1", "picture"), "<none>");
    EXPECT_EQ(Form5->Edit31->text(), elsewhere.filePath("z.bmp"));
}

}  // namespace
