#include "platform/core/launch_handover.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

int& frameEnd()
{
    static int fd = -1;
    return fd;
}

pid_t& leftChild()
{
    static pid_t child = 0;
    return child;
}

// Reaps the launcher's child once it has ended; it ends at once, having started the frame.
void reapLeftChild()
{
    if (leftChild() > 0 && ::waitpid(leftChild(), nullptr, WNOHANG) != 0)
        leftChild() = 0;
}

std::string& command()
{
    static std::string file;
    return file;
}

// The pipe's end and the child the value names; no pipe's end (-1) when it names none (a value
// of another origin is never taken for one of the program's files).
std::pair<int, pid_t> handoverIn(const char* value)
{
    if (!value || !*value)
        return {-1, 0};
    char* end = nullptr;
    const long fd = std::strtol(value, &end, 10);
    if (*end != ':')
        return {-1, 0};
    char* childEnd = nullptr;
    const long child = std::strtol(end + 1, &childEnd, 10);
    struct stat facts {};
    if (*childEnd || child <= 0 || fd < 3 || fd > 1 << 20 || ::fstat(int(fd), &facts) != 0 || !S_ISFIFO(facts.st_mode))
        return {-1, 0};
    return {int(fd), pid_t(child)};
}

}  // namespace

std::string launchFrameHandover(int pipeEnd, pid_t child)
{
    return std::to_string(pipeEnd) + ':' + std::to_string(child);
}

void takeLauncherHandover()
{
    const auto [fd, child] = handoverIn(std::getenv(kLauncherFrameVariable));
    if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        frameEnd() = fd;
        leftChild() = child;
        reapLeftChild();
    }
    const char* file = std::getenv(kLauncherCommandVariable);
    command() = file ? file : "";
    ::unsetenv(kLauncherFrameVariable);
    ::unsetenv(kLauncherCommandVariable);
}

void endLauncherFrame()
{
    if (frameEnd() >= 0)
        ::close(std::exchange(frameEnd(), -1));
    reapLeftChild();
}

bool launcherFrameShown()
{
    return frameEnd() >= 0;
}

const std::string& launcherCommand()
{
    return command();
}
