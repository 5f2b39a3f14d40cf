/*
 * Tests the button picture command in the designer. Each test starts a design, places a button,
 * queues the scripted services' answers to the file picker and message box, then runs the command
 * through choose(). The checks read the stored "picture" key, the button's glyph, the recorded
 * services calls and messages, and whether an undo copy was taken. A tick shown before the click
 * turns the picture off without any dialog. Otherwise the user picks a file, and that pick can be
 * cancelled, declined, copied in or rejected.
 */
#include "button_fixture.h"

#include "support/disk_fault.h"

#include <QTemporaryDir>

namespace {

// The one question before a file from outside comes into the album's "\pic" folder.
QString copyQuestion(const QString& programFolder)
{
    // The tests compare the whole message list to this text, so any change to its wording or to
    // the inserted folder path makes AFileOutsideIsCopiedInOrNotStoredAtAll fail.
    return QStringLiteral("复制 1 个文件到相册文件夹？\n它们将复制到“%1/pic”，保留原来的文件名。").arg(programFolder);
}

class PictureCommand : public ButtonTest {
protected:
    // Chooses "加入图片" on a button whose menu showed the tick given.
    void choose(const QString& section, bool tickShown)
    {
        // The section is selected first so that the command acts on that button.
        select(section);
        // The tick is set before the click because the command's branch depends on it: with
        // tickShown true the tests expect the picture removed and no picker opened, and with false
        // they expect a pick.
        Form3->N18->setChecked(tickShown);
        Form3->N18->click();
    }
};

TEST_F(PictureCommand, ABitmapInsideTheProgramFolderIsStoredByItsRelativePathAndShown)
{
    startDesign();
    writeBitmap("\\pic\\a.bmp", QSize(10, 7));
    SpeedButton* button = place("next2");
    // Answers must be queued before choose(), because the command asks for them while it runs.
    services->queueOpenFile(picked("\\pic\\a.bmp"));
    choose("next2", false);
    // A file under the program folder is stored by its path relative to that folder, with a
    // leading backslash.
    EXPECT_EQ(key("next2", "picture"), "\\pic\\a.bmp");
    EXPECT_EQ(button->glyph().size(), QSize(10, 7));
    EXPECT_TRUE(services->messages().isEmpty());
    const auto asked = services->callsOf("openFile");
    ASSERT_EQ(asked.size(), 1);
    // Argument 1 of the openFile call is the filter, limited to bitmaps; argument 4 is passed
    // empty.
    EXPECT_EQ(asked.first().args.value(1), "Bmp files(*.bmp)|*.bmp");
    EXPECT_EQ(asked.first().args.value(4), "");
    // The dialog's file name is left empty after the command.
    EXPECT_TRUE(Form3->OpenPictureDialog1.fileName().isEmpty());
    EXPECT_TRUE(undoTaken());
}

TEST_F(PictureCommand, ACancelledPickWritesNothingAndKeepsTheGlyph)
{
    startDesign();
    SpeedButton* button = place("button2");
    button->setGlyph(Picture(QImage(3, 3, QImage::Format_RGB32)));
    // A std::nullopt answer is the user's Cancel.
    services->queueOpenFile(std::nullopt);
    choose("button2", false);
    EXPECT_EQ(key("button2", "picture"), "<none>");
    EXPECT_FALSE(button->glyph().isNull());
    EXPECT_FALSE(undoTaken());
}

TEST_F(PictureCommand, TurningItOffTakesTheGlyphAwayAndKeepsTheButtonShown)
{
    startDesign(designFile("[sbutton1]\r\npicture=\\pic\\a.bmp\r\n"));
    SpeedButton* button = place("sbutton1");
    button->setGlyph(Picture(QImage(3, 3, QImage::Format_RGB32)));
    choose("sbutton1", true);
    // Switching off writes "false" rather than removing the key.
    EXPECT_EQ(key("sbutton1", "picture"), "false");
    EXPECT_TRUE(button->glyph().isNull());
    EXPECT_TRUE(button->visible());
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
}

TEST_F(PictureCommand, AFileOutsideIsCopiedInOrNotStoredAtAll)
{
    startDesign();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("g.bmp");
    QImage(5, 5, QImage::Format_RGB32).save(outside, "BMP");
    SpeedButton* button = place("shell");

    // The user declines the copy: nothing changes.
    services->queueOpenFile(outside);
    // This answers the copy question; IdNo declines it.
    services->queueMessageBoxAnswer(mb::IdNo);
    choose("shell", false);
    // The copy question is the only message.
    EXPECT_EQ(services->messages(), QStringList{copyQuestion(folder.path())});
    EXPECT_EQ(key("shell", "picture"), "<none>");
    EXPECT_FALSE(undoTaken());
    EXPECT_TRUE(button->glyph().isNull());

    // The user lets the copy come into the program folder.
    services->queueOpenFile(outside);
    // The second round on the same button accepts, so the file is copied into "\pic" and then
    // stored like one that was already inside.
    services->queueMessageBoxAnswer(mb::IdYes);
    choose("shell", false);
    EXPECT_EQ(key("shell", "picture"), "\\pic\\g.bmp");
    EXPECT_EQ(button->glyph().size(), QSize(5, 5));
}

TEST_F(PictureCommand, AFileThatIsNoBitmapIsReportedAndNotKept)
{
    startDesign();
    // These bytes exist under the right name but do not form a bitmap.
    folder.writeBytes("\\pic\\bad.bmp", "no bitmap here");
    SpeedButton* button = place("sbutton2");
    services->queueOpenFile(picked("\\pic\\bad.bmp"));
    choose("sbutton2", false);
    EXPECT_EQ(services->errors().size(), 1);
    // A file that cannot be loaded leaves "false" stored, not an absent key.
    EXPECT_EQ(key("sbutton2", "picture"), "false");
    EXPECT_TRUE(button->glyph().isNull());
}

TEST_F(PictureCommand, ACopyThatFailsIsReportedAndLeavesNoPathToAMissingFile)
{
    startDesign();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("g.bmp");
    QImage(5, 5, QImage::Format_RGB32).save(outside, "BMP");
    place("htm");
    services->queueOpenFile(outside);
    // The disk takes no copy.
    const DiskFault full(ENOSPC, [](const QString& native) { return native.endsWith("/pic/g.bmp"); });
    services->queueMessageBoxAnswer(mb::IdYes);
    choose("htm", false);
    // Two messages are expected: the copy question, then the report of the failed copy.
    EXPECT_EQ(services->messages().size(), 2);
    EXPECT_TRUE(services->messages().value(1).contains("磁盘已满")) << services->messages().value(1).toStdString();
    EXPECT_EQ(key("htm", "picture"), "<none>");
}

TEST_F(PictureCommand, ACdAlbumStoresTheWholePath)
{
    startDesign();
    writeBitmap("\\cd\\g.bmp", QSize(6, 6));
    // With Edit1 emptied, the whole picked path is stored instead of a relative one.
    Form1->Edit1->setText(QString());
    SpeedButton* button = place("wall");
    services->queueOpenFile(picked("\\cd\\g.bmp"));
    choose("wall", false);
    EXPECT_EQ(key("wall", "picture"), picked("\\cd\\g.bmp"));
    EXPECT_EQ(button->glyph().size(), QSize(6, 6));
}

TEST_F(PictureCommand, AnElementThatIsNoButtonOpensNoDialog)
{
    startDesign();
    // The file name is set beforehand so the test can show that the command empties it even when
    // no dialog is opened.
    Form3->OpenPictureDialog1.setFileName("left over");
    choose("spicture1", false);
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
    // Edit10 receives the key name "picture".
    EXPECT_EQ(Form3->Edit10->text(), "picture");
    EXPECT_TRUE(Form3->OpenPictureDialog1.fileName().isEmpty());
    EXPECT_EQ(key("spicture1", "picture"), "<none>");
    EXPECT_FALSE(undoTaken());
}

}  // namespace
