/*
 * Tests ScopedScriptedServices, which installs scripted platform services for the length of a
 * scope. Answers queued for each kind of call are used first, in queue order, and then each kind
 * falls back to a fixed default. Every call is logged with its kind and arguments. Also covered
 * are the tray icon's click handler, the recording media backend and how nested scopes restore
 * what came before.
 */
#include "support/scripted_services.h"
#include "platform/core/platform_error.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ScriptedServices, unansweredMessageBoxTakesItsFirstButton)
{
    ScopedScriptedServices scripted;
    // With nothing queued, the answer is the first button of the set named in the flags, and icon
    // bits added to the flags don't change it.
    const struct {
        int flags;
        int answer;
    } cases[] = {
        {mb::Ok, mb::IdOk},
        {mb::OkCancel | mb::IconQuestion, mb::IdOk},
        {mb::AbortRetryIgnore, mb::IdAbort},
        {mb::YesNoCancel | mb::IconWarning, mb::IdYes},
        {mb::YesNo, mb::IdYes},
        {mb::RetryCancel | mb::IconError, mb::IdRetry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scripted->messageBox(QStringLiteral("t"), QStringLiteral("c"), c.flags), c.answer) << c.flags;
}

TEST(ScriptedServices, answersComeInQueuedOrderThenDefaults)
{
    ScopedScriptedServices scripted;
    // Each kind of call takes from its own queue, so the second messageBox and the third inputBox
    // find theirs empty and get the default, which for a YesNo box is IdYes.
    scripted->queueMessageBoxAnswer(mb::IdNo);
    scripted->queueInput(QStringLiteral("第一页"));
    scripted->queueInput(std::nullopt);
    scripted->queueOpenFile(QStringLiteral("/tmp/a.jpg"));
    scripted->queueShellOpenResult(false);

    EXPECT_EQ(scripted->messageBox(QStringLiteral("保存吗？"), QStringLiteral("提示"), mb::YesNo), mb::IdNo);
    EXPECT_EQ(scripted->messageBox(QStringLiteral("再来"), QStringLiteral("提示"), mb::YesNo), mb::IdYes);
    EXPECT_EQ(scripted->inputBox(QStringLiteral("名称"), QStringLiteral("输入："), QStringLiteral("x")),
              QStringLiteral("第一页"));
    // A queued std::nullopt answers like a cancelled box, the same as the default on the next
    // call.
    EXPECT_EQ(scripted->inputBox(QStringLiteral("名称"), QStringLiteral("输入："), QString()), std::nullopt);
    EXPECT_EQ(scripted->inputBox(QStringLiteral("名称"), QStringLiteral("输入："), QString()), std::nullopt);
    FileDialogRequest request;
    request.filter = QStringLiteral("JPEG|*.jpg");
    EXPECT_EQ(scripted->openFile(request), QStringLiteral("/tmp/a.jpg"));
    // Once the queued path is used, openFile defaults to no file, and pickColor, with nothing
    // queued, to no colour.
    EXPECT_EQ(scripted->openFile(request), std::nullopt);
    EXPECT_EQ(scripted->pickColor(0xFF), std::nullopt);
    EXPECT_FALSE(scripted->shellOpen(QStringLiteral("http://x")));
    // The queued false is used once; after that shellOpen succeeds by default, as does
    // startProgram.
    EXPECT_TRUE(scripted->shellOpen(QStringLiteral("http://x")));
    EXPECT_TRUE(scripted->startProgram(QStringLiteral("notepad.exe"), {QStringLiteral("a.txt")}, QStringLiteral("/w")));
    scripted->reportError(QStringLiteral("坏了"));

    QStringList kinds;
    for (const auto& call : scripted->calls())
        kinds << call.kind;
    // Default answers and reportError are logged too, in call order.
    EXPECT_EQ(kinds, (QStringList{"messageBox", "messageBox", "inputBox", "inputBox", "inputBox", "openFile",
                                  "openFile", "pickColor", "shellOpen", "shellOpen", "startProgram", "reportError"}));
    // messages() holds the text argument of each message box, not its caption.
    EXPECT_EQ(scripted->messages(), (QStringList{"保存吗？", "再来"}));
    EXPECT_EQ(scripted->errors(), QStringList{"坏了"});
    // startProgram is logged as program, working folder, then its arguments; openFile logs the
    // request's filter second.
    EXPECT_EQ(scripted->callsOf("startProgram").front().args, (QStringList{"notepad.exe", "/w", "a.txt"}));
    EXPECT_EQ(scripted->callsOf("openFile").front().args.value(1), QStringLiteral("JPEG|*.jpg"));

    scripted->queueInput(QStringLiteral("left over"));
    // clear() empties the call log and also drops queued answers, so the next inputBox gets the
    // default.
    scripted->clear();
    EXPECT_TRUE(scripted->calls().isEmpty());
    EXPECT_EQ(scripted->inputBox(QString(), QString(), QString()), std::nullopt);
}

TEST(ScriptedServices, trayClickRunsTheHandlerWhileTheIconIsThere)
{
    ScopedScriptedServices scripted;
    int clicks = 0;
    // Removing when no icon is installed reports false.
    EXPECT_FALSE(scripted->removeTrayIcon());
    EXPECT_TRUE(scripted->addTrayIcon(QIcon(), QString(), [&] { ++clicks; }));
    scripted->trayClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scripted->removeTrayIcon());
    // After removal the handler is gone, so the click does nothing.
    scripted->trayClick();
    EXPECT_EQ(clicks, 1);

    // A queued false makes the next addTrayIcon fail, and its handler is not installed.
    scripted->queueTrayResult(false);
    EXPECT_FALSE(scripted->addTrayIcon(QIcon(), QString(), [&] { ++clicks; }));
    scripted->trayClick();
    EXPECT_EQ(clicks, 1);

    // A PlatformError thrown by the handler doesn't escape trayClick; its message arrives through
    // the error log instead.
    scripted->addTrayIcon(QIcon(), QString(), [] { throw PlatformError(QStringLiteral("托盘")); });
    scripted->trayClick();
    EXPECT_EQ(scripted->errors(), QStringList{"托盘"});
}

TEST(ScriptedServices, mediaPlayerRecordsAndRefusesMissingFiles)
{
    ScopedScriptedServices scripted;
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    auto player = scripted->createMediaBackend();
    // lastMediaBackend points at the newest backend created and goes back to null when that
    // backend is destroyed.
    EXPECT_EQ(scripted->lastMediaBackend(), player.get());
    int finished = 0;
    QObject::connect(player.get(), &MediaBackend::finished, [&] { ++finished; });
    const QString missing = dir.filePath(QStringLiteral("none.wav"));
    // Opening a path that doesn't exist throws and leaves nothing open, and a later play doesn't
    // start.
    EXPECT_THROW(player->open(missing), PlatformError);
    EXPECT_FALSE(player->isOpen());
    player->play();
    EXPECT_FALSE(player->isPlaying());

    player->open(song);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    scripted->lastMediaBackend()->finishPlaying();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->isPlaying());
    player->close();

    QStringList log;
    // Each media call is logged with the path it concerns, including the failed open and the play
    // that found nothing open.
    for (const auto& call : scripted->calls())
        log << call.kind + ' ' + QFileInfo(call.args.value(0)).fileName();
    EXPECT_EQ(log, (QStringList{"media.open none.wav", "media.play none.wav", "media.open song.mp3",
                                "media.play song.mp3", "media.close song.mp3"}));

    player.reset();
    EXPECT_EQ(scripted->lastMediaBackend(), nullptr);
}

TEST(ScriptedServices, scopeRestoresThePreviousServices)
{
    // Scopes nest: each installs its own services and restores the one before it when it ends.
    Services* before = &services();
    {
        ScopedScriptedServices scripted;
        EXPECT_EQ(&services(), &scripted.get());
        {
            ScopedScriptedServices inner;
            EXPECT_EQ(&services(), &inner.get());
        }
        EXPECT_EQ(&services(), &scripted.get());
    }
    EXPECT_EQ(&services(), before);
}

}  // namespace
