// What the launcher hands over to the program: taken out of the environment at once, the pipe's
// end kept from the programs this one starts, and its closing the launcher frame's end.
#include "platform/core/launch_handover.h"
#include "platform/core/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Whether the pipe's other end has been closed.
bool closedAtTheOtherEnd(int readEnd)
{
    pollfd fd{readEnd, POLLIN, 0};
    return ::poll(&fd, 1, 0) == 1;
}

TEST(LaunchHandover, ThePipesEndIsTakenKeptFromOtherProgramsAndClosedOnceAndTheChildReaped)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The launcher's child, which ends at once.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, id_t(child), &ended, WEXITED | WNOWAIT), 0);
    ::setenv(kLauncherFrameVariable, launchFrameHandover(ends[1], child).c_str(), 1);
    ::setenv(kLauncherCommandVariable, "/opt/morphalux/morphalux", 1);
    takeLauncherHandover();
    EXPECT_EQ(std::getenv(kLauncherFrameVariable), nullptr);
    EXPECT_EQ(std::getenv(kLauncherCommandVariable), nullptr);
    EXPECT_EQ(launcherCommand(), "/opt/morphalux/morphalux");
    EXPECT_TRUE(::fcntl(ends[1], F_GETFD) & FD_CLOEXEC);
    EXPECT_FALSE(closedAtTheOtherEnd(ends[0]));
    endLauncherFrame();
    EXPECT_TRUE(closedAtTheOtherEnd(ends[0]));
    endLauncherFrame();
    ::close(ends[0]);
    // No zombie stays behind.
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(LaunchHandover, AValueThatNamesNoPipeIsNeverTakenForOne)
{
    const int file = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(file, 3);
    const std::string fd = std::to_string(file);
    for (const std::string& value :
         {fd, fd + ":", fd + ":0", fd + ":12x", std::string("2:1"), std::string("x:1"), std::string("99999:1")}) {
        ::setenv(kLauncherFrameVariable, value.c_str(), 1);
        takeLauncherHandover();
        EXPECT_EQ(std::getenv(kLauncherFrameVariable), nullptr) << value;
        endLauncherFrame();
        EXPECT_EQ(::fcntl(file, F_GETFD), 0) << value << ": the file stays open, as it was";
    }
    ::close(file);
}

// The command that starts the program is the launcher beside it; one elsewhere, or none, leaves
// the program's own file.
TEST(LaunchHandover, TheProgramsCommandIsTheLauncherBesideIt)
{
    const QString own = QCoreApplication::applicationFilePath();
    const QString beside = QFileInfo(own).dir().filePath(QStringLiteral("launcher-of-the-test"));
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct {
        const char* what;
        std::string command;
        QString expected;
    } cases[] = {
        {"beside", QFile::encodeName(beside).toStdString(), beside},
        {"elsewhere", "/usr/bin/true", own},
        {"relative", "launcher-of-the-test", own},
        {"none", "", own},
    };
    for (const auto& c : cases) {
        if (c.command.empty())
            ::unsetenv(kLauncherCommandVariable);
        else
            ::setenv(kLauncherCommandVariable, c.command.c_str(), 1);
        takeLauncherHandover();
        EXPECT_EQ(programCommand(), c.expected) << c.what;
    }
    QFile::remove(beside);
}

}  // namespace
