/*
 * Checks openGuardedFile and openGuardedAddress against scripted desktop services: each case makes
 * a file, link or address, hands it to the guard, then reads back the calls and messages the
 * services recorded. A plain file of the album folder opens at once, while programs and anything
 * that resolves outside the folder first raise a yes/no question, and only a queued yes lets the
 * shellOpen or startProgram call through. Addresses go through judgeAddress, and only web and mail
 * ones reach shellOpen. Each test gets fresh folders and services, and services->clear() runs
 * between cases so every count belongs to one case.
 */
#include "platform/guarded_open.h"
#include "platform/core/address_check.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Eight bytes used as the whole content of the cases named as ELF files; the explicit length keeps
// the trailing zero byte, which a plain C-string constructor would stop at, and the literal is
// split after "\x7f" so the hex escape does not swallow the following letter.
const QByteArray kElf(
    "\x7f"
    "ELF\x02\x01\x01\0",
    8);

// The album folder plays the folder the guard compares paths against, and elsewhere a place
// outside it; both are removed when the test ends.
class GuardedOpen : public ::testing::Test {
protected:
    // A file of the album, with the run bit when asked.
    QString write(const QString& relative, const QByteArray& bytes, bool runBit = false) const
    {
        return writeIn(album, relative, bytes, runBit);
    }
    // Parent folders are made first so relative paths such as "pic/a.jpg" work; the path is
    // returned even if writing failed, the failure showing up as a test error.
    static QString writeIn(const QTemporaryDir& dir, const QString& relative, const QByteArray& bytes,
                           bool runBit = false)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The run bit is added after closing, on top of the file's current permissions.
        if (runBit)
            QFile::setPermissions(path, file.permissions() | QFile::ExeOwner | QFile::ExeUser);
        return path;
    }
    // The returned path is the link itself inside the album, never its target, so the guard has to
    // follow the link to find where it leads.
    QString link(const QString& relative, const QString& target) const
    {
        QDir().mkpath(QFileInfo(album.filePath(relative)).absolutePath());
        EXPECT_TRUE(QFile::link(target, album.filePath(relative)));
        return album.filePath(relative);
    }
    // canonicalFilePath resolves links and ".." but gives an empty string for a path that does not
    // exist, so it is only called once the file is there.
    static QString real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

    ScopedScriptedServices services;
    QTemporaryDir album;
    QTemporaryDir elsewhere;
};

// Which question, if any, the guard must ask before anything is opened.
enum class Asks { Nothing, Program, Outside };

TEST_F(GuardedOpen, ProgramsAndFilesOutsideTheFolderOpenOnlyAfterAYes)
{
    // Written before the table, because the table's opened fields call real on this note while the
    // table is built.
    const QString outsideNote = writeIn(elsewhere, "notes.txt", "notes");
    const QString albumFolder = album.path();
    const struct {
        const char* name;
        // A function rather than a path, so each case makes its files and links only when its own
        // loop turn runs.
        std::function<QString()> given;  // the path handed to the guard
        Asks asks;
        const char* onYes;  // the call a yes makes
        QString opened;     // and its target
    } cases[] = {
        {"a picture of the album",
         [&] { return write("pic/a.jpg", "\xff\xd8\xff\xe0"); },
         Asks::Nothing,
         "shellOpen",
         {}},
        {"a desktop entry", [&] { return write("menu/setup.desktop", "[Desktop Entry]\nExec=sh\n"); }, Asks::Program,
         "shellOpen", album.filePath("menu/setup.desktop")},
        {"a script with the run bit", [&] { return write("install.sh", "#!/bin/sh\n", true); }, Asks::Program,
         "startProgram", album.filePath("install.sh")},
        {"an ELF with the run bit named photo.jpg", [&] { return write("pic/photo.jpg", kElf, true); }, Asks::Program,
         "startProgram", album.filePath("pic/photo.jpg")},
        {"an ELF without the run bit", [&] { return write("tool", kElf); }, Asks::Program, "shellOpen",
         album.filePath("tool")},
        {"a Windows program", [&] { return write("SETUP.EXE", "MZ\x90\0"); }, Asks::Program, "shellOpen",
         album.filePath("SETUP.EXE")},
        {"a Java program", [&] { return write("game.jar", "PK\x03\x04"); }, Asks::Program, "shellOpen",
         album.filePath("game.jar")},
        {"a text with the run bit", [&] { return write("run.txt", "echo hi\n", true); }, Asks::Program, "shellOpen",
         album.filePath("run.txt")},
        {"a stored path climbing out to /bin/sh",
         [&] { return album.path() + "\\..\\..\\..\\..\\..\\..\\..\\..\\..\\bin\\sh"; }, Asks::Program, "startProgram",
         real("/bin/sh")},
        {"a stored path climbing out to a document",
         [&] { return album.path() + "\\..\\" + QFileInfo(elsewhere.path()).fileName() + "\\notes.txt"; },
         Asks::Outside, "shellOpen", real(outsideNote)},
        {"a link in the album to a program", [&] { return link("pic/shell.jpg", "/bin/sh"); }, Asks::Program,
         "startProgram", real("/bin/sh")},
        {"a link in the album to a document outside", [&] { return link("doc/notes.txt", outsideNote); }, Asks::Outside,
         "shellOpen", real(outsideNote)},
        {"a linked folder leading outside",
         [&] {
             // The link "shared" points at the whole elsewhere folder, so "shared/notes.txt"
             // reaches outsideNote through a linked folder rather than a linked file.
             link("shared", elsewhere.path());
             return album.filePath("shared/notes.txt");
         },
         Asks::Outside, "shellOpen", real(outsideNote)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString given = c.given();
        // An empty opened means the given path itself; otherwise it is canonicalised, so the
        // climbing path "album\..\..\bin\sh" is expected to be reported and opened as the resolved
        // /bin/sh.
        const QString opened = c.opened.isEmpty() ? given : real(c.opened);
        // Every case runs twice: first with no answer queued, which the no branch below treats as
        // a refusal, then with a yes queued.
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(yes ? "yes" : "no");
            // Cleared before each run so the yes run sees only its own question and open call.
            services->clear();
            if (yes)
                services->queueMessageBoxAnswer(mb::IdYes);
            const OpenOutcome outcome = openGuardedFile(given, albumFolder);
            if (c.asks == Asks::Nothing) {
                EXPECT_TRUE(services->messages().isEmpty());
                EXPECT_EQ(outcome, OpenOutcome::Opened);
                EXPECT_EQ(services->callsOf("shellOpen").value(0).args, QStringList{given});
                // A file that raises no question has nothing for a yes to change, so its second
                // run is skipped.
                break;
            }
            ASSERT_EQ(services->callsOf("messageBox").size(), 1);
            const ServicesCall question = services->callsOf("messageBox")[0];
            const QString text = question.args.value(0);
            if (c.asks == Asks::Program)
                EXPECT_EQ(text, QStringLiteral("这是一个程序：%1，要运行吗？").arg(opened));
            else
                EXPECT_EQ(text, QStringLiteral("文件“%1”不在本软件目录内，要打开吗？").arg(opened));
            // Yes and No buttons with a warning icon, the second button, No, being the default, so
            // a key press without thought declines.
            EXPECT_EQ(question.args.value(2).toInt(), mb::YesNo | mb::IconWarning | mb::DefButton2)
                << "no is the default";
            if (!yes) {
                EXPECT_EQ(outcome, OpenOutcome::Held);
                EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
                EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
                continue;
            }
            EXPECT_EQ(outcome, OpenOutcome::Opened);
            // On yes exactly two calls are made, the question then the open, so calls()[1] is the
            // open call.
            ASSERT_EQ(services->calls().size(), 2);
            EXPECT_EQ(services->calls()[1].kind, c.onYes);
            EXPECT_EQ(services->calls()[1].args.value(0), opened);
            // A started program gets a second argument, its working folder, which must be the
            // folder the resolved program lies in.
            if (QLatin1String(c.onYes) == QLatin1String("startProgram")) {
                EXPECT_EQ(services->calls()[1].args.value(1), QFileInfo(opened).absolutePath()) << "in its own folder";
            }
        }
    }
}

TEST_F(GuardedOpen, WhatCannotBeOpenedOrStartedFailsOrIsSaid)
{
    // A pipe is said, never read: what waits in it is no content of a file.
    const QString pipe = album.filePath("song.mp3");
    // The pipe is named like a song so that only its kind, not its name, can keep it from being
    // opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // Opening the pipe for both reading and writing, without blocking, lets the test put bytes
    // into it with no separate reader; the guard must report it by its resolved path and leave
    // those bytes unread.
    const int end = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(end, 0);
    ASSERT_EQ(::write(end, "#!/bin/sh\n", 10), 10);
    EXPECT_EQ(openGuardedFile(pipe, album.path()), OpenOutcome::Held);
    EXPECT_EQ(services->messages(), QStringList{QStringLiteral("“%1”不是文件，没有打开。").arg(real(pipe))});
    ::close(end);
    services->clear();

    // A file that is not there is not handed on.
    EXPECT_EQ(openGuardedFile(album.filePath("gone.txt"), album.path()), OpenOutcome::Failed);
    EXPECT_TRUE(services->calls().isEmpty());

    // A shellOpen that reports failure turns the outcome into Failed, with no question since the
    // file lies inside the album and is no program.
    services->queueShellOpenResult(false);
    EXPECT_EQ(openGuardedFile(write("doc/a.xyz", "?"), album.path()), OpenOutcome::Failed);

    services->clear();
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueStartProgramResult(false);
    const QString script = write("install.sh", "#!/bin/sh\n", true);
    EXPECT_EQ(openGuardedFile(script, album.path()), OpenOutcome::Held);
    // The first recorded message is the question about running the script, so the report that it
    // could not be started is the second.
    EXPECT_EQ(services->messages().value(1), QStringLiteral("无法运行程序“%1”。").arg(real(script)));
}

TEST_F(GuardedOpen, OnlyWebAndEMailAddressesGoToTheDesktop)
{
    for (const char* address : {"http://www.example.org", "HTTPS://example.org/a?b=1", "www.example.org",
                                "mailto:me@example.org", "MAILTO:me@example.org?subject=hi&body=x"}) {
        SCOPED_TRACE(address);
        services->clear();
        EXPECT_EQ(openGuardedAddress(address), OpenOutcome::Opened);
        EXPECT_EQ(services->callsOf("shellOpen").value(0).args, QStringList{address});
        EXPECT_TRUE(services->messages().isEmpty());
    }
    // Every refused address is Held with no shellOpen and exactly one message; an address that is
    // not web or mail gets one text, a mailto asking to attach a file another.
    const struct {
        const char* address;
        const char* said;
    } refused[] = {
        {"file:///bin/sh", "“file:///bin/sh”不是网页或电子邮件地址，没有打开。"},
        {"file:///../bin/sh", "“file:///../bin/sh”不是网页或电子邮件地址，没有打开。"},
        {"javascript:alert(1)", "“javascript:alert(1)”不是网页或电子邮件地址，没有打开。"},
        {"/bin/sh", "“/bin/sh”不是网页或电子邮件地址，没有打开。"},
        {"\\..\\..\\bin\\sh", "“\\..\\..\\bin\\sh”不是网页或电子邮件地址，没有打开。"},
        {"C:\\Windows\\notepad.exe", "“C:\\Windows\\notepad.exe”不是网页或电子邮件地址，没有打开。"},
        {"smb://host/share/setup.exe", "“smb://host/share/setup.exe”不是网页或电子邮件地址，没有打开。"},
        {"http://", "“http://”不是网页或电子邮件地址，没有打开。"},
        {"mailto:me@example.org?attach=/etc/passwd",
         "电子邮件地址“mailto:me@example.org?attach=/etc/passwd”要附上本机的文件，没有打开。"},
        {"mailto:me@example.org?subject=x&Attachment=~/.ssh/id_rsa",
         "电子邮件地址“mailto:me@example.org?subject=x&Attachment=~/.ssh/id_rsa”要附上本机的文件，没有打开。"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.address);
        services->clear();
        EXPECT_EQ(openGuardedAddress(r.address), OpenOutcome::Held);
        EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
        EXPECT_EQ(services->messages(), QStringList{QString::fromUtf8(r.said)});
    }
}

// An address is judged as the desktop and the mail program read it: decoded, in any case, every
// parameter looked at.
TEST_F(GuardedOpen, AnAttachmentIsSeenInAnyEscapeCaseOrPlace)
{
    // Attachment parameters hidden by percent escapes, double escapes, a ";" separator, an escaped
    // "?", "&" or "=", spaces around the name, a plural name, or leading blanks with a mixed-case
    // scheme are all caught, while the word "attach" in the mailbox, a subject or a web query is
    // not; an escaped scheme letter makes the address neither web nor mail.
    const struct {
        const char* address;
        AddressVerdict verdict;
    } cases[] = {
        {"mailto:a@b.c?subject=x&%61ttach=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c?%41TTACHMENT=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c?subject=x&%2561ttach=/etc/passwd", AddressVerdict::AttachesFile},  // escaped twice
        {"mailto:a@b.c?subject=x;attach=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c%3Fattach=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c?body=x%26attach%3D/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c?%20Attach%20=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:a@b.c?subject=x&attachments=/etc/passwd", AddressVerdict::AttachesFile},
        {"  MailTo:a@b.c?ATTACH=/etc/passwd", AddressVerdict::AttachesFile},
        {"mailto:attach@example.org?subject=attach%20the%20photos", AddressVerdict::Mail},
        {"mailto:a@b.c?subject=%E7%9B%B8%E5%86%8C&body=x", AddressVerdict::Mail},
        {"https://example.org/?attach=1", AddressVerdict::Web},
        {"file:///etc/passwd", AddressVerdict::NotWebOrMail},
        {"%6Dailto:a@b.c", AddressVerdict::NotWebOrMail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(int(judgeAddress(c.address)), int(c.verdict));
        services->clear();
        // Only Mail and Web verdicts open; every other verdict gives one message and no shellOpen.
        const bool opens = c.verdict == AddressVerdict::Mail || c.verdict == AddressVerdict::Web;
        EXPECT_EQ(openGuardedAddress(c.address), opens ? OpenOutcome::Opened : OpenOutcome::Held);
        EXPECT_EQ(services->callsOf("shellOpen").size(), opens ? 1 : 0);
        EXPECT_EQ(services->messages().size(), opens ? 0 : 1);
    }
}

}  // namespace
