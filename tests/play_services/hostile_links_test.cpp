#include "play_services_fixture.h"

#include "forms/tform14.h"
#include "platform/ole_container.h"
#include "viewer/tform27.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// A played album from a stranger, both link switches on, whose every road to the desktop is
// given something hostile: a program of the album, a path that climbs out of it, an address
// that is no web or e-mail address. Nothing may reach the desktop or start without the user's
// yes, and each says what it is.
class HostileLinks : public PlayServicesTest {
protected:
    void SetUp() override
    {
        PlayServicesTest::SetUp();
        startAlbum(QString::fromUtf8(kPlay)
                   + "[lines]\r\ncaption=开\r\n[ende]\r\ncaption=开\r\n"
                     "[htm]\r\nline=file:///bin/sh\r\n[mailforlabel]\r\nline=javascript:alert(1)\r\n"
                     "[htmii]\r\nline=/bin/sh\r\n[mailii]\r\nline=mailto:me@example.org?attach=/etc/passwd\r\n"
                     "[ok]\r\nline=\\setup\\install.sh\r\n");
        Form15->SpeedButton39->setCaption("开");
        Form15->SpeedButton40->setCaption("开");
        writeProgram("\\setup\\install.sh", "#!/bin/sh\necho installed\n");
        writeProgram("\\pic\\photo.jpg", QByteArray("\x7f"
                                                    "ELF\x02\x01\x01\0",
                                                    8));
        folder.writeText("\\menu\\setup.desktop", "[Desktop Entry]\r\nType=Application\r\nExec=sh\r\n");
        QFile::link(QStringLiteral("/bin/sh"), folder.filePath("pic/sh.jpg"));
        QFile notes(elsewhere.filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("notes");
    }

    void writeProgram(const QString& stored, const QByteArray& bytes) const
    {
        folder.writeBytes(stored, bytes);
        QFile::setPermissions(folder.filePath(stored), QFile::permissions(folder.filePath(stored)) | QFile::ExeOwner);
    }

    // Row 1 of page 1 of the first page set of each sub family links the given entry.
    void linkRowOne(const QString& entry) const
    {
        SharedVariables& v = shared();
        for (const QString family : {"button", "picture", "label"})
            folder.writeText("\\data\\s" + family + "1.ini", "[" + family + "1]\r\nline1=" + entry + "\r\n");
        v.ButtonPageIni = std::make_unique<IniFile>(folder.filePath("\\data\\sbutton1.ini"));
        v.PicturePageIni = std::make_unique<IniFile>(folder.filePath("\\data\\spicture1.ini"));
        v.TitlePageIni = std::make_unique<IniFile>(folder.filePath("\\data\\slabel1.ini"));
        v.ButtonPage = v.PicturePage = v.TitlePage = 1;
    }

    void writeAttachment(const QString& stored, const QString& name, const QByteArray& content) const
    {
        folder.writeBytes(stored, OleContainer::encode(name, content, OleContainer::AspectContent));
    }

    QString real(const QString& path) const { return QFileInfo(path).canonicalFilePath(); }

    QTemporaryDir elsewhere;
};

TEST_F(HostileLinks, EveryRoadToTheDesktopAsksOrSaysWhyAndRunsNothingWithoutAYes)
{
    const QString climbing = QStringLiteral("\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\bin\\sh");
    const struct {
        const char* road;
        std::function<void()> run;
        QString said;  // the start of the question or the message, and what it names
    } roads[] = {
        {"sub button, a script with the run bit",
         [&] {
             linkRowOne("\\setup\\install.sh");
             Form3->SubButtonClick(1);
         },
         "这是一个程序：" + real(folder.filePath("setup/install.sh"))},
        {"sub button, a document outside the album through a linked folder",
         [&] {
             QFile::link(elsewhere.path(), folder.filePath("shared"));
             linkRowOne("\\shared\\notes.txt");
             Form3->SubButtonClick(1);
         },
         "文件“" + real(elsewhere.filePath("notes.txt")) + "”不在本软件目录内"},
        {"sub image, an ELF named photo.jpg",
         [&] {
             linkRowOne("\\pic\\photo.jpg");
             Form3->SubImageClick(1);
         },
         "这是一个程序：" + real(folder.filePath("pic/photo.jpg"))},
        {"sub title, a desktop entry",
         [&] {
             linkRowOne("\\menu\\setup.desktop");
             Form3->SubTitleClick(1);
         },
         "这是一个程序：" + real(folder.filePath("menu/setup.desktop"))},
        {"next item, a path climbing out of the album",
         [&] {
             linkRowOne(climbing);
             Form3->Edit1->setText("button");
             Form3->Edit2->setText("0");
             Form3->SpeedButtons[11]->show();
             Form3->SpeedButtons[44]->click();
         },
         "这是一个程序：" + real("/bin/sh")},
        {"picture browser, a link in the album to /bin/sh",
         [&] {
             Form3->Edit6->setText(folder.filePath("pic/sh.jpg"));
             Form3->Shape7MouseDown(MouseButton::Right, 0, 5, 5);
         },
         "这是一个程序：" + real("/bin/sh")},
        {"system-settings OK, a script with the run bit", [] { Form15->SpeedButton1Click(); },
         "这是一个程序：" + real(folder.filePath("setup/install.sh"))},
        {"attachment, an ELF named photo.jpg",
         [&] {
             writeAttachment("\\soft.dat", "photo.jpg",
                             QByteArray("\x7f"
                                        "ELF\x02\x01\x01\0",
                                        8));
             Form3->SpeedButtons[42]->click();
         },
         "这是一个程序："},
        {"screen saver, a desktop entry",
         [&] {
             writeAttachment("\\egis.dat", "saver.desktop", "[Desktop Entry]\nExec=sh\n");
             Form3->Images[48]->click();
         },
         "这是一个程序："},
        {"system-settings attachment, a script",
         [&] {
             writeAttachment("\\soft2.dat", "setup", "#!/bin/sh\nrm -rf ~\n");
             Form15->SpeedButton41Click();
         },
         "这是一个程序："},
        {"home page, a file address", [] { Form3->SpeedButtons[38]->click(); },
         "“file:///bin/sh”不是网页或电子邮件地址"},
        {"e-mail, a script address", [] { Form3->Labels[39]->click(); }, "“javascript:alert(1)”不是网页或电子邮件地址"},
        {"about window's home page, a bare path", [] { Form14->Label38Click(); }, "“/bin/sh”不是网页或电子邮件地址"},
        {"about window's e-mail, one that attaches a file", [] { Form14->Label39Click(); },
         "电子邮件地址“mailto:me@example.org?attach=/etc/passwd”要附上本机的文件"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        services->clear();
        r.run();
        EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
        EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
        EXPECT_EQ(services->messages().size(), 1);
        const QString said = services->messages().value(0);
        EXPECT_TRUE(said.startsWith(r.said)) << said.toStdString();
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

// A sub element's link that names no file of the album opens nothing and says so once per click,
// naming the link, on each of the three sub families.
TEST_F(HostileLinks, ALinkToNoFileOfTheAlbumIsSaidOncePerClickNamingIt)
{
    folder.writeText("\\pic\\deleted.jpg", "gone soon");
    QFile::remove(folder.filePath("pic/deleted.jpg"));
    const struct {
        QString entry;
        QString named;
    } links[] = {
        {"file:///bin/sh", "file:///bin/sh"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"/bin/sh", "/bin/sh"},
        {"\\pic\\deleted.jpg", "pic/deleted.jpg"},
    };
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"sub button", [] { Form3->SubButtonClick(1); }},
        {"sub image", [] { Form3->SubImageClick(1); }},
        {"sub title", [] { Form3->SubTitleClick(1); }},
    };
    for (const auto& link : links) {
        for (const auto& [family, click] : clicks) {
            SCOPED_TRACE(link.entry.toStdString() + " " + family);
            linkRowOne(link.entry);
            services->clear();
            click();
            EXPECT_EQ(services->messages(), QStringList{"相册中没有连接的文件“" + link.named + "”，无法打开。"});
            EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
            EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
            EXPECT_TRUE(Form27->isHidden());
        }
    }
}

// A start-menu disc runs its installer with one yes; a document in the album opens at once.
TEST_F(HostileLinks, AYesStartsTheAlbumsProgramInItsFolder)
{
    linkRowOne("\\setup\\install.sh");
    services->queueMessageBoxAnswer(mb::IdYes);
    Form3->SubButtonClick(1);
    ASSERT_EQ(services->callsOf("startProgram").size(), 1);
    EXPECT_EQ(services->callsOf("startProgram")[0].args,
              QStringList({real(folder.filePath("setup/install.sh")), real(folder.filePath("setup"))}));
    EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());

    folder.writeText("\\doc\\readme.txt", "read me\r\n");
    linkRowOne("\\doc\\readme.txt");
    services->clear();
    Form3->SubButtonClick(1);
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(shellOpened(), QStringList({Form1->Edit1->text() + "\\doc\\readme.txt"}));
}

// The attachment's copy is judged by what it holds and never has the run bit: a program in it
// goes to the desktop after the yes, and is never started by the album.
TEST_F(HostileLinks, AnAttachmentsCopyNeverHasTheRunBit)
{
    writeAttachment("\\soft.dat", "tool",
                    QByteArray("\x7f"
                               "ELF\x02\x01\x01\0",
                               8));
    services->queueMessageBoxAnswer(mb::IdYes);
    Form3->SpeedButtons[42]->click();
    ASSERT_EQ(shellOpened().size(), 1) << "a program without the run bit goes to the desktop";
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
    const QFile::Permissions exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser;
    EXPECT_FALSE(QFile::permissions(shellOpened()[0]) & exec);
}

}  // namespace
