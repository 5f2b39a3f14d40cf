#include "canvas_fixture.h"

#include "canvas/save_file_helper.h"
#include "forms/tform18.h"
#include "forms/tform21.h"
#include "forms/tform5.h"

#include "platform/core/platform_error.h"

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
}

TEST_F(SaveFileHelper, AFileOutsideIsCopiedWhereTheUserSaysAndTheCopyRecorded)
{
    const QString picked = outsideFile("photos/sea.JPG");
    folder.writeText("\\pic\\sea.jpg", "an older file of that name");
    services->queueSaveFile(folder.path() + "/pic/sea.jpg");
    pickForElement("picture2", "spicture3", picked);

    EXPECT_EQ(services->callsOf("beep").size(), 1);
    EXPECT_EQ(services->messages(), QStringList{kOutside});
    const QStringList args = saveDialogArgs();
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args[1], "Picture file (*.bmp *.jpg *.gif *.png)|*.*");
    EXPECT_EQ(args[3], Form1->Edit1->text());
    EXPECT_EQ(args[4], "sea.JPG");
    EXPECT_EQ(args[5], "jpg");
    // Saved over an existing file without a question.
    EXPECT_EQ(folder.readBytes("\\pic\\sea.jpg"), "bytes of the picked file");
    EXPECT_EQ(key("spicture3", "picture2"), "\\pic\\sea.jpg");
    EXPECT_EQ(shared().ScratchRelativePath, "\\pic\\sea.jpg");
}

TEST_F(SaveFileHelper, ACancelledSaveKeepsThePickedPathForTheCallerToReplace)
{
    const QString picked = outsideFile("ring.wav");
    services->queueSaveFile(std::nullopt);
    pickForElement("sound", "button4", picked);
    EXPECT_EQ(key("button4", "sound"), cutToStoredPath(picked));
    EXPECT_EQ(services->messages(), QStringList{kOutside});
}

TEST_F(SaveFileHelper, TheDefaultExtensionFollowsThePickedFileOrStaysAsTheLastUseLeftIt)
{
    const struct {
        const char* purpose;
        const char* name;
        const char* defaultExt;
    } cases[] = {
        {"sound", "a.MP3", "mp3"},
        {"sound2", "b.mp3", "mp3"},
        {"sound", "c.mid", "mid"},
        {"picture", "d.png", "png"},
        {"picture", "e.jpeg", "png"},  // unknown: the last one stays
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

TEST_F(SaveFileHelper, AFileOutsideWhoseCutPathNamesAFileInsidePasses)
{
    // The test is by existence alone: the same path behind the base folder names another file.
    const QString picked = outsideFile("x/y.bmp");
    const QString cut = cutToStoredPath(picked);
    folder.writeText(cut, "a file that happens to be there");
    pickForElement("picture", "pic1", picked);
    EXPECT_EQ(key("pic1", "picture"), cut);
    EXPECT_TRUE(services->messages().isEmpty());
}

struct EditPurpose {
    const char* purpose;
    Edit* (*edit)();
    const char* filter;
    const char* pickedName;
    const char* defaultExt;
};

Edit* musicEdit() { return Form18->Edit1; }
Edit* pageEdit() { return Form21->Edit3; }
Edit* windowEdit() { return Form5->Edit31; }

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
    shared().RelativeCutLength = 0;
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
    for (auto& c : services->calls()) std::cerr << "CALL " << c.kind.toStdString() << " " << c.args.join(",").toStdString() << "\n"; EXPECT_TRUE(services->calls().isEmpty());
    EXPECT_EQ(key("spicture1", "picture"), "<none>");
    EXPECT_EQ(Form5->Edit31->text(), elsewhere.filePath("z.bmp"));
}

TEST_F(SaveFileHelper, ACopyOntoThePickedFileItselfIsRefusedAndTheFileKept)
{
    const QString picked = outsideFile("keep.bmp", "the user's only copy");
    services->queueSaveFile(picked);
    Form3->Edit10->setText("form");
    Form5->Edit31->setText(picked);
    EXPECT_THROW(Form3->Button9Click(), PlatformError);
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the user's only copy");
    EXPECT_EQ(Form5->Edit31->text(), picked);
}

}  // namespace
