#include "link_editor_fixture.h"

#include "forms/tform1.h"
#include "forms/tform5.h"
#include "links/link_editor.h"

#include "platform/file_filter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using LinkEditorPickers = LinkEditorTest;

const QString kOutside = QStringLiteral("连接文件必须在本软件目录内！");
// The one question before a file from outside comes into the album's folder for its kind.
QString copyQuestion(const QString& folder)
{
    return QStringLiteral("复制 1 个文件到相册文件夹？\n它们将复制到“%1”，保留原来的文件名。").arg(folder);
}

// A picked file below the program folder is stored from the folder on, beginning with "\";
// the link picker takes any kind of file.
TEST_F(LinkEditorPickers, FilesInsideTheProgramFolderAreStoredRelative)
{
    startEditor();
    folder.writeText("\\photo\\a.jpg", "x");
    folder.writeText("\\b.avi", "x");
    folder.writeText("\\pic\\照片 1.bmp", "x");
    openLinkEditor("sbutton1");

    services->queueOpenFile(folder.filePath("photo/a.jpg"));
    Form8->linkPicker(3)->click();
    services->queueOpenFile(folder.filePath("b.avi"));
    Form8->linkPicker(20)->click();
    services->queueOpenFile(folder.filePath("pic/照片 1.bmp"));
    Form8->picturePicker(1)->click();
    services->queueOpenFile(folder.filePath("photo/a.jpg"));
    Form8->picturePicker(1)->click();

    EXPECT_EQ(Form8->linkBox(3)->text(), "\\photo\\a.jpg");
    EXPECT_EQ(Form8->linkBox(20)->text(), "\\b.avi");
    EXPECT_EQ(Form8->pictureBox(1)->text(), "\\photo\\a.jpg");
    EXPECT_EQ(shared().PickedRelativePath, "\\photo\\a.jpg");
    EXPECT_TRUE(services->messages().isEmpty());
}

// Each dialog opens with an empty file name and the filter of the kind: bitmaps for a sub
// button's glyph, every picture the elements read for a sub image, any file for a link.
TEST_F(LinkEditorPickers, DialogsAreSetUpByKind)
{
    startEditor();
    const struct {
        QString section;
        QString pictureFilter;
    } cases[] = {
        {"sbutton1", "Bmp files(*.bmp)|*.bmp|all files(*.*)|*.*"},
        {"spicture1", pictureFileFilter()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        openLinkEditor(c.section);
        Form5->OpenPictureDialog1.setFileName("/earlier/pick.bmp");
        Form5->OpenDialog1.setFileName("/earlier/pick.jpg");
        services->clear();
        Form8->picturePicker(2)->click();
        Form8->linkPicker(2)->click();
        const auto calls = services->callsOf("openFile");
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].args.value(1), c.pictureFilter);
        EXPECT_EQ(calls[0].args.value(4), "");
        EXPECT_EQ(calls[1].args.value(1), "all files(*.*)|*.*");
        EXPECT_EQ(calls[1].args.value(4), "");
        Form8->closeForm();
    }
}

// Cancelling changes nothing and says nothing; a file outside the program folder is offered
// for a copy into it, as the element pickers do, and a declined copy leaves the row with its
// earlier path. A file in a folder beside the program folder whose name begins with the program
// folder's name is outside it too. A picked file that does not exist is refused.
TEST_F(LinkEditorPickers, CancelledAndDeclinedFilesLeaveTheRow)
{
    startEditor();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("b.jpg");
    const QString sibling = folder.path() + "res/b.jpg";
    QDir().mkpath(folder.path() + "res");
    QFile(sibling).open(QIODevice::WriteOnly);
    QFile(outside).open(QIODevice::WriteOnly);
    openLinkEditor("sbutton1");
    Form8->linkBox(4)->setText("\\kept.jpg");
    Form8->pictureBox(4)->setText("\\kept.bmp");

    Form8->linkPicker(4)->click();
    EXPECT_TRUE(services->messages().isEmpty());

    for (const QString& path : {outside, sibling}) {
        SCOPED_TRACE(path.toStdString());
        services->clear();
        services->queueOpenFile(path);
        services->queueMessageBoxAnswer(mb::IdNo);
        Form8->linkPicker(4)->click();
        services->queueOpenFile(path);
        services->queueMessageBoxAnswer(mb::IdNo);
        Form8->picturePicker(4)->click();
        EXPECT_EQ(services->messages(),
                  (QStringList{copyQuestion(folder.path() + "/pic"), copyQuestion(folder.path() + "/pic")}));
        EXPECT_TRUE(services->callsOf("saveFile").isEmpty());
        EXPECT_EQ(Form8->linkBox(4)->text(), "\\kept.jpg");
        EXPECT_EQ(Form8->pictureBox(4)->text(), "\\kept.bmp");
    }

    services->clear();
    services->queueOpenFile(folder.filePath("photo/missing.jpg"));
    Form8->linkPicker(4)->click();
    EXPECT_EQ(services->messages(), QStringList{kOutside});
    EXPECT_TRUE(services->callsOf("saveFile").isEmpty());
    EXPECT_EQ(Form8->linkBox(4)->text(), "\\kept.jpg");
    QDir(folder.path() + "res").removeRecursively();
}

// A file from outside comes into the album's folder for its kind after one question, and the
// row takes the copy's stored path; the page file changes only at the tab's OK. The same photo
// picked again for the other box of a row is taken as it is, without a second question.
TEST_F(LinkEditorPickers, FilesFromOutsideAreCopiedIn)
{
    startEditor();
    QTemporaryDir elsewhere;
    const QString video = elsewhere.filePath("holiday.MP4");
    const QString photo = elsewhere.filePath("sea.png");
    for (const QString& path : {video, photo}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes of " + path.toUtf8());
    }
    openLinkEditor("spicture2");

    services->queueOpenFile(video);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form8->linkPicker(7)->click();
    services->queueOpenFile(photo);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form8->picturePicker(8)->click();
    services->queueOpenFile(photo);
    Form8->linkPicker(8)->click();

    EXPECT_EQ(Form8->linkBox(7)->text(), "\\files\\holiday.MP4");
    EXPECT_EQ(Form8->pictureBox(8)->text(), "\\pic\\sea.png");
    EXPECT_EQ(Form8->linkBox(8)->text(), "\\pic\\sea.png");
    EXPECT_EQ(folder.readBytes("\\files\\holiday.MP4"), "bytes of " + video.toUtf8());
    EXPECT_EQ(folder.readBytes("\\pic\\sea.png"), "bytes of " + photo.toUtf8());
    EXPECT_EQ(services->messages(),
              (QStringList{copyQuestion(folder.path() + "/files"), copyQuestion(folder.path() + "/pic")}));
    EXPECT_TRUE(services->callsOf("saveFile").isEmpty());
    EXPECT_FALSE(pageFile("spicture2").contains("holiday"));
}

// A CD album stores whole paths: any existing file is taken wherever it lies.
TEST_F(LinkEditorPickers, CdAlbumTakesAnyExistingFileWhole)
{
    startEditor("[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    ASSERT_EQ(Form1->Edit1->text(), "");
    QTemporaryDir disc;
    const QString picture = disc.filePath("photo.jpg");
    QFile(picture).open(QIODevice::WriteOnly);
    openLinkEditor("spicture3");
    services->queueOpenFile(picture);
    Form8->picturePicker(5)->click();
    services->queueOpenFile(disc.filePath("gone.jpg"));
    Form8->linkPicker(5)->click();
    EXPECT_EQ(Form8->pictureBox(5)->text(), picture);
    EXPECT_EQ(Form8->linkBox(5)->text(), "");
    EXPECT_EQ(services->messages(), QStringList{kOutside});
}

}  // namespace
