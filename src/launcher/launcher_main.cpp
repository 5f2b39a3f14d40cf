// The program's command: shows a viewer start's picture at once (launch_frame.h) and becomes the
// program, which loads the toolkit and its libraries (platform/core/launch_handover.h).

#include "launcher/launch_frame.h"
#include "platform/core/launch_handover.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string ownFile()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

// Shows the frame from a process of its own, so that the program never waits for it nor leaves it
// behind: it goes when the program closes its end of the pipe, which the program's end closes
// too. The frame's process is the child of one that ends at once, which the program reaps; so
// the program starts after no more than a fork. Hands the pipe's end and that child to the
// program.
void beginLaunchFrame(const LaunchFrame& frame)
{
    int ends[2];
    // The program does not inherit the frame's connection.
    if (::fcntl(xcb_get_file_descriptor(frame.connection), F_SETFD, FD_CLOEXEC) != 0 || ::pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            ::close(ends[1]);
            // Nothing the program's caller reads waits for this process.
            const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            for (int fd = 0; fd < 3; ++fd)
                ::dup2(nothing, fd);
            holdLaunchFrame(frame, ends[0]);
        }
        ::_exit(0);
    }
    ::close(ends[0]);
    if (child < 0) {
        ::close(ends[1]);
        return;
    }
    ::fcntl(ends[1], F_SETFD, 0);
    ::setenv(kLauncherFrameVariable, launchFrameHandover(ends[1], child).c_str(), 1);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string own = ownFile();
    const std::string program = own.substr(0, own.rfind('/') + 1) + kProgramFileName;
    if (launchFrameAsked(argc, argv)) {
        if (const LaunchFrame frame = planLaunchFrame(argv[1], std::getenv("DISPLAY")); !frame.empty())
            beginLaunchFrame(frame);
    }
    ::setenv(kLauncherCommandVariable, own.c_str(), 1);
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "Morphalux: 无法启动“%s”：%s\n", program.c_str(), std::strerror(errno));
    return 127;
}
