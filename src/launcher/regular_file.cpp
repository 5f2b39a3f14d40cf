/*
 * Opens and reads regular files of bounded size, and reports whether a file was read, missing or
 * refused. openRegularFile does the checks and hands back a descriptor; readRegularFileHead reads
 * up to a given head length through it, and readRegularFile is that head read with the head as
 * large as the size cap.
 */
#include "launcher/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

int openRegularFile(const std::string& path, size_t maxBytes, FileRead& outcome)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only a file that does not exist counts as Missing; any other open failure, such as a
        // permission error, is Refused.
        outcome = errno == ENOENT ? FileRead::Missing : FileRead::Refused;
        return -1;
    }
    struct stat facts {};
    // The type and size are checked on the opened descriptor, so the file checked is the file that
    // is read.
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode) || size_t(facts.st_size) > maxBytes) {
        ::close(fd);
        outcome = FileRead::Refused;
        return -1;
    }
    outcome = FileRead::Read;
    return fd;
}

FileRead readRegularFileHead(const std::string& path, size_t maxBytes, size_t headBytes, std::string& bytes,
                             size_t& fileSize)
{
    bytes.clear();
    fileSize = 0;
    FileRead outcome = FileRead::Refused;
    const int fd = openRegularFile(path, maxBytes, outcome);
    if (fd < 0)
        return outcome;
    struct stat facts {};
    bool whole = ::fstat(fd, &facts) == 0;
    if (whole) {
        fileSize = size_t(facts.st_size);
        // With headBytes 64, a 100-byte file reads 64 bytes and a 10-byte one reads all 10;
        // fileSize still holds the full stat size.
        bytes.resize(std::min(fileSize, headBytes));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            // An error, or end of file before the expected count because the file shrank, stops
            // the loop; the short read then clears bytes and gives Refused.
            if (n <= 0)
                break;
            got += size_t(n);
        }
        whole = got == bytes.size();
    }
    ::close(fd);
    if (!whole)
        bytes.clear();
    return whole ? FileRead::Read : FileRead::Refused;
}

FileRead readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes)
{
    size_t fileSize = 0;
    // A head as long as the cap reads the whole file, since openRegularFile already refused
    // anything larger.
    return readRegularFileHead(path, maxBytes, maxBytes, bytes, fileSize);
}
