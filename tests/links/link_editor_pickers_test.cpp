#include "link_editor_fixture.h"

#include "forms/tform1.h"
#include "forms/tform5.h"
#include "links/link_editor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using LinkEditorPickers = LinkEditorTest;

const QString kOutside = QStringLiteral("连接文件必须在本软件目录内！");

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
// button's glyph, JPEG and bitmap pictures for a sub image, any file for a link.
TEST_F(LinkEditorPickers, DialogsAreSetUpByKind)
{
    startEditor();
    const struct {
        QString section;
        QString pictureFilter;
    } cases[] = {
        {"sbutton1", "Bmp files(*.bmp)|*.bmp|all files(*.*)|*.*"},
        {"spicture1", "Jpg files(*.Jpg *.bmp)|*.jpg;*.bmp|all files(*.*)|*.*"},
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

// Cancelling changes nothing and says nothing; a file outside the program folder is refused
// with the system's message and the row keeps its earlier path. A file in a folder beside the
// program folder whose name begins with the program folder's name is outside it too.
TEST_F(LinkEditorPickers, CancelledAndOutsideFilesLeaveTheRow)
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

    for (const QString& path : {outside, sibling, folder.filePath("photo/missing.jpg")}) {
        SCOPED_TRACE(path.toStdString());
        services->clear();
        services->queueOpenFile(path);
        Form8->linkPicker(4)->click();
        services->queueOpenFile(path);
        Form8->picturePicker(4)->click();
        EXPECT_EQ(services->messages(), (QStringList{kOutside, kOutside}));
        EXPECT_TRUE(services->callsOf("beep").isEmpty());
        EXPECT_EQ(Form8->linkBox(4)->text(), "\\kept.jpg");
        EXPECT_EQ(Form8->pictureBox(4)->text(), "\\kept.bmp");
    }
    QDir(folder.path() + "res").removeRecursively();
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
