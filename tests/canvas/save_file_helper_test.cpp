#include "canvas_fixture.h"

#include "design/save_file_helper.h"
#include "forms/tform18.h"
#include "forms/tform21.h"
#include "forms/tform5.h"

#include "platform/controls/file_dialog_component.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kOutside = QStringLiteral("文件不在本软件目录内，请把文件复制到本软件目录内！");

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

    QStringList saveDialogArgs() const
    {
        const auto calls = services->callsOf("saveFile");
        return calls.isEmpty() ? QStringList() : calls.last().args;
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

TEST_F(SaveFileHelper, AFileOutsideIsCopiedWhereTheUserSaysAndTheCopyRecorded)
{
    const QString picked = outsideFile("photos/sea.JPG");
    folder.writeText("\\pic\\sea.jpg", "an older file of that name");
    services->queueSaveFile(folder.path() + "/pic/sea.jpg");
    services->queueMessageBoxAnswer(mb::IdYes);
    pickForElement("picture2", "spicture3", picked);

    EXPECT_EQ(services->callsOf("beep").size(), 1);
    const QStringList args = saveDialogArgs();
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args[1], "Picture file (*.bmp *.jpg *.gif *.png)|*.*");
    EXPECT_EQ(args[3], Form1->Edit1->text());
    EXPECT_EQ(args[4], "sea.JPG");
    EXPECT_EQ(args[5], "jpg");
    // An existing file is replaced only when the user says so; the question names it as the
    // desktop does.
    EXPECT_EQ(services->messages(),
              (QStringList{kOutside, "文件“" + folder.path() + "/pic/sea.jpg”已经存在，是否覆盖？"}));
    EXPECT_EQ(folder.readBytes("\\pic\\sea.jpg"), "bytes of the picked file");
    EXPECT_EQ(key("spicture3", "picture2"), "\\pic\\sea.jpg");
    EXPECT_EQ(shared().ScratchRelativePath, "\\pic\\sea.jpg");
}

TEST_F(SaveFileHelper, AnExistingFileTheUserWillNotReplaceIsKeptAndThePlaceAskedAgain)
{
    const QString picked = outsideFile("bell.wav");
    folder.writeText("\\sound\\bell.wav", "the design's own bell");
    services->queueSaveFile(folder.path() + "/sound/bell.wav");
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueSaveFile(folder.path() + "/sound/bell2.wav");
    pickForElement("sound", "button4", picked);
    EXPECT_EQ(folder.readText("\\sound\\bell.wav"), "the design's own bell");
    EXPECT_EQ(folder.readBytes("\\sound\\bell2.wav"), "bytes of the picked file");
    EXPECT_EQ(key("button4", "sound"), "\\sound\\bell2.wav");
    EXPECT_EQ(services->callsOf("saveFile").size(), 2);
}

TEST_F(SaveFileHelper, ACancelledSaveStoresNothing)
{
    const QString picked = outsideFile("ring.wav");
    services->queueSaveFile(std::nullopt);
    Form3->Edit9->setText("button4");
    EXPECT_FALSE(storePickedFileNamed("sound", picked));
    EXPECT_EQ(key("button4", "sound"), "<none>");
    EXPECT_EQ(services->messages(), QStringList{kOutside});
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

TEST_F(SaveFileHelper, TheDefaultExtensionFollowsThePickedFileOrStaysAsTheLastUseLeftIt)
{
    const struct {
        const char* purpose;
        const char* name;
        const char* defaultExt;
    } cases[] = {
        {"sound", "a.MP3", "mp3"},    {"sound2", "b.mp3", "mp3"},   {"sound", "c.mid", "mid"},
        {"picture", "d.png", "png"},  {"picture", "e.jpeg", "png"},  // unknown: the last one stays
        {"picture2", "f.gif", "gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->queueSaveFile(std::nullopt);
        pickForElement(c.purpose, "picture1", outsideFile(c.name));
        EXPECT_EQ(saveDialogArgs().value(5), c.defaultExt);
    }
    EXPECT_EQ(saveDialogArgs().value(1), "Picture file (*.bmp *.jpg *.gif *.png)|*.*");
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

    services->queueSaveFile(std::nullopt);
    pickForElement("picture", "pic1", lookAlike + "/x.jpg");
    EXPECT_EQ(services->messages(), QStringList{kOutside});
    EXPECT_EQ(key("pic1", "picture"), "<none>");
    QDir(lookAlike).removeRecursively();
}

// The copy goes only to a place inside the program folder that is none of the program's own
// files; a refused place is said and the save dialog asks again. A new file may go into the
// folders the program ships.
TEST_F(SaveFileHelper, ACopyIsNeverSavedOntoTheProgramsOwnFilesNorOutside)
{
    folder.writeText("\\bak.dat", "[sys]\r\nkeep=false\r\n");
    folder.writeText("\\soft3.dat", "player");
    folder.writeText("\\hand1.cur", "cursor");
    folder.writeText("\\DATA\\pic\\s1.jpg", "default picture");
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "[tutorial]");
    const QString sysDat = folder.readText("\\sys.dat");
    // The refusal names the file as the desktop does, as it exists (BAK.DAT is bak.dat).
    const auto ownFile = [this](const QString& name) {
        return "“" + folder.path() + name + "”是本软件自己的文件，不能被覆盖，请换一个文件名！";
    };
    const struct {
        QString target;
        QString refusal;
    } cases[] = {
        {folder.path() + "/sys.dat", ownFile("/sys.dat")},
        {folder.path() + "/BAK.DAT", ownFile("/bak.dat")},
        {folder.path() + "/soft3.dat", ownFile("/soft3.dat")},
        {folder.path() + "/hand1.cur", ownFile("/hand1.cur")},
        {folder.path() + "/DATA/pic/s1.jpg", ownFile("/DATA/pic/s1.jpg")},
        {folder.path() + "/DATA/tutorial/tutorial.ini", ownFile("/DATA/tutorial/tutorial.ini")},
        {elsewhere.filePath("copy.jpg"), kOutside},
    };
    const QString picked = outsideFile("pic.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        services->clear();
        services->queueSaveFile(c.target);
        services->queueSaveFile(std::nullopt);
        pickForElement("picture", "spicture1", picked);
        EXPECT_EQ(services->messages(), (QStringList{kOutside, c.refusal}));
        EXPECT_EQ(services->callsOf("saveFile").size(), 2);
        EXPECT_EQ(key("spicture1", "picture"), "<none>");
    }
    EXPECT_EQ(folder.readText("\\sys.dat"), sysDat);
    EXPECT_EQ(folder.readText("\\bak.dat"), "[sys]\r\nkeep=false\r\n");
    EXPECT_EQ(folder.readText("\\soft3.dat"), "player");
    EXPECT_EQ(folder.readText("\\DATA\\pic\\s1.jpg"), "default picture");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("copy.jpg")));

    // A new file may go beside the default pictures.
    services->clear();
    services->queueSaveFile(folder.path() + "/DATA/pic/mine.jpg");
    pickForElement("picture", "spicture1", picked);
    EXPECT_EQ(services->messages(), QStringList{kOutside});
    EXPECT_EQ(key("spicture1", "picture"), "\\DATA\\pic\\mine.jpg");
}

struct EditPurpose {
    const char* purpose;
    Edit* (*edit)();
    const char* filter;
    const char* pickedName;
    const char* defaultExt;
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
        {"music", musicEdit, "Sound file (*.wav *.mp3 *.mid)|*.*", "song.wav", "wav"},
        {"page", pageEdit, "Picture file (*.bmp *.jpg *.gif *.png)|*.*", "p.gif", "gif"},
        {"form", windowEdit, "Picture file (*.bmp *.jpg *.gif *.png)|*.*", "back.jpg", "jpg"},
        {"rimform", windowEdit, "Bmp file (*.bmp)|*.*", "walker.jpg", "bmp"},
        {"avi", windowEdit, "Avi file (*.avi *.mpg)|*.*", "intro.MPG", "mpg"},
    };
    for (const EditPurpose& c : cases) {
        SCOPED_TRACE(c.purpose);
        Edit* edit = c.edit();
        const QString picked = outsideFile(c.pickedName);
        const QString target = folder.path() + "/copies/" + c.pickedName;
        QDir().mkpath(folder.path() + "/copies");

        Form3->Edit10->setText(c.purpose);
        edit->setText(picked);
        services->queueSaveFile(target);
        Form3->Button9Click();
        EXPECT_EQ(edit->text(), target);
        EXPECT_EQ(saveDialogArgs().value(1), c.filter);
        EXPECT_EQ(saveDialogArgs().value(5), c.defaultExt);
        EXPECT_TRUE(QFileInfo::exists(target));

        edit->setText(picked);
        services->queueSaveFile(std::nullopt);
        Form3->Button9Click();
        EXPECT_EQ(edit->text(), "");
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

TEST_F(SaveFileHelper, ACopyOntoThePickedFileItselfIsRefusedAndTheFileKept)
{
    const QString picked = outsideFile("keep.bmp", "the user's only copy");
    services->queueSaveFile(picked);
    services->queueSaveFile(std::nullopt);
    Form3->Edit10->setText("form");
    Form5->Edit31->setText(picked);
    Form3->Button9Click();
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the user's only copy");
    EXPECT_EQ(services->messages(), (QStringList{kOutside, kOutside}));
    EXPECT_EQ(Form5->Edit31->text(), "");
}

}  // namespace
