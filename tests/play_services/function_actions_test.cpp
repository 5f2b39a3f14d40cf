#include "play_services_fixture.h"

#include "platform/core/platform_error.h"
#include "platform/ole_container.h"

#include <QFile>

namespace {

class FunctionActions : public PlayServicesTest {
protected:
    void writeAttachment(const QString& stored, const QString& name, const QByteArray& content)
    {
        folder.writeBytes(stored, OleContainer::encode(name, content, OleContainer::AspectContent));
    }
    // The file the desktop was asked to open last, and its bytes at that moment.
    QByteArray openedContent() const
    {
        QFile file(shellOpened().value(shellOpened().size() - 1));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

const char* kAddresses =
    "[htm]\r\nline=www.example.org\r\n[mailforlabel]\r\nline=me@example.org\r\n"
    "[htmforpic]\r\nline=https://own.example.org\r\n[mailforpic]\r\nline=MAILTO:you@example.org\r\n"
    "[mail]\r\nsound=\\sound\\mail.wav\r\n";

TEST_F(FunctionActions, HomePageAndEMailOpenTheAddressesOfTheAlbumsOwnFile)
{
    writeSound("mail.wav");
    startAlbum(QString::fromUtf8(kPlay) + kAddresses);
    const struct {
        int button;
        int picture;
        int title;
        QStringList targets;  // of the button, picture and title forms that have an address
    } elements[] = {
        // A stored scheme is kept as it is; a form without an address sends nothing.
        {38, 46, 38, {"http://www.example.org", "https://own.example.org"}},
        {39, 47, 39, {"MAILTO:you@example.org", "mailto:me@example.org"}},
    };
    for (const auto& e : elements) {
        const qsizetype before = shellOpened().size();
        Form3->SpeedButtons[e.button]->click();
        Form3->Images[e.picture]->click();
        Form3->Labels[e.title]->click();
        EXPECT_EQ(shellOpened().mid(before), e.targets);
    }
    EXPECT_EQ(played(), QStringList({"mail.wav"}));
    EXPECT_TRUE(services->errors().isEmpty());

    // A desktop without a browser says so.
    services->queueShellOpenResult(false);
    Form3->SpeedButtons[38]->click();
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors()[0].contains("http://www.example.org"));
}

TEST_F(FunctionActions, AfterASwitchTheSoundComesFromTheSkinAndTheAddressFromTheAlbum)
{
    writeSound("skin.wav");
    startAlbum(QString::fromUtf8(kPlay) + kAddresses);
    folder.writeText("\\skin.dat",
                     QString::fromUtf8(kPlay) + "[htm]\r\nline=skin.example.org\r\nsound=\\sound\\skin.wav\r\n");
    shared().CanvasIni = std::make_unique<IniFile>(folder.filePath("skin.dat"));
    Form3->SpeedButtons[38]->click();
    EXPECT_EQ(played(), QStringList({"skin.wav"}));
    EXPECT_EQ(shellOpened(), QStringList({"http://www.example.org"}));
}

TEST_F(FunctionActions, InDesignModeAClickOnlyPlaysItsSound)
{
    writeSound("soft.wav");
    writeAttachment("\\soft.dat", "notes.txt", "hello");
    startAlbum(QString::fromUtf8(kDesign) + kAddresses + "[softforlabel]\r\nsound=\\sound\\soft.wav\r\n");
    for (int n : {38, 39, 40, 42})
        Form3->Labels[n]->click();
    EXPECT_EQ(played(), QStringList({"soft.wav"}));
    EXPECT_TRUE(shellOpened().isEmpty());
}

TEST_F(FunctionActions, AttachmentAndScreenSaverRunTheirEmbeddedFilesFreshAtEveryClick)
{
    writeAttachment("\\soft.dat", "readme.txt", "first");
    writeAttachment("\\EGIS.dat", "..\\..\\saver.scr", "saver");
    startAlbum();

    Form3->Images[50]->click();
    ASSERT_EQ(shellOpened().size(), 1);
    EXPECT_TRUE(shellOpened()[0].endsWith("/readme.txt"));
    EXPECT_EQ(openedContent(), "first");

    writeAttachment("\\soft.dat", "readme.txt", "second");
    Form3->Labels[42]->click();
    EXPECT_EQ(openedContent(), "second") << "the file is loaded again";

    // A stored name runs under its last part only, inside the private folder; a screen saver is a
    // program, which runs after a yes.
    services->queueMessageBoxAnswer(mb::IdYes);
    Form3->SpeedButtons[40]->click();
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages()[0].startsWith("这是一个程序："));
    ASSERT_EQ(shellOpened().size(), 3);
    EXPECT_EQ(QFileInfo(shellOpened()[2]).fileName(), "saver.scr");
    EXPECT_EQ(QFileInfo(shellOpened()[2]).absolutePath(), QFileInfo(shellOpened()[0]).absolutePath());
    EXPECT_EQ(openedContent(), "saver");
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(FunctionActions, AnAttachmentThatCannotRunIsReportedAndAMissingOneDoesNothing)
{
    startAlbum();
    Form3->SpeedButtons[42]->click();
    EXPECT_TRUE(services->calls().isEmpty()) << "no attachment file";

    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"not an attachment", "hello world, no object here", "不是有效的附件文件"},
        {"storage cut short", QByteArray("BDOC\x01\0\0\0\xff\0\0\0", 12) + "abc", "不是有效的附件文件"},
        {"made on Windows", QByteArray("BDOC\x01\0\0\0\x08\0\0\0", 12) + QByteArray::fromHex("d0cf11e0a1b11ae1"),
         "Windows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes("\\soft.dat", c.bytes);
        services->clear();
        Form3->SpeedButtons[42]->click();
        ASSERT_EQ(services->errors().size(), 1);
        EXPECT_TRUE(services->errors()[0].contains(QString::fromUtf8(c.error))) << services->errors()[0].toStdString();
        EXPECT_TRUE(shellOpened().isEmpty());
    }

    writeAttachment("\\soft.dat", "song.xyz", "x");
    services->clear();
    services->queueShellOpenResult(false);
    Form3->SpeedButtons[42]->click();
    ASSERT_EQ(services->errors().size(), 1) << "a file no program opens is said, not passed over";
    EXPECT_TRUE(services->errors()[0].contains("song.xyz"));
}

TEST_F(FunctionActions, AnEmptyContainerSavesNothingAndLeavesTheOldFile)
{
    ProgramFolder scratch;
    scratch.writeBytes("soft.dat", "old");
    OleContainer empty;
    EXPECT_THROW(empty.saveToFile(scratch.filePath("soft.dat")), PlatformError);
    EXPECT_EQ(scratch.readBytes("soft.dat"), "old");
}

}  // namespace
