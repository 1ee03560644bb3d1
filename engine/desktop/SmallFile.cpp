#include "SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A file descriptor that closes itself.
class OpenFile {
public:
    explicit OpenFile(int descriptor)
        : descriptor(descriptor)
    {
    }
    ~OpenFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return descriptor; }

private:
    int descriptor;
};

// What a file that is not a regular file is instead.
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

SmallFile::Reading Unreadable(int error) { return { SmallFile::Found::Unreadable, {}, std::strerror(error) }; }

} // namespace

SmallFile::Reading SmallFile::Read(const std::filesystem::path& file, size_t limit)
{
    const OpenFile opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (opened.Get() < 0)
        return errno == ENOENT ? Reading {} : Unreadable(errno);
    struct stat info { };
    if (::fstat(opened.Get(), &info) != 0)
        return Unreadable(errno);
    if (!S_ISREG(info.st_mode))
        return { Found::NoFile, {}, KindOf(info.st_mode) };
    // Reads up to one byte past the limit, so that a file too large shows
    // as one without being read whole.
    Reading reading { Found::Text, {}, {} };
    char buffer[65536];
    while (reading.text.size() <= limit) {
        const ssize_t got = ::read(opened.Get(), buffer, std::min(sizeof buffer, limit + 1 - reading.text.size()));
        if (got == 0)
            break;
        if (got > 0)
            reading.text.append(buffer, size_t(got));
        else if (errno != EINTR)
            return Unreadable(errno);
    }
    if (reading.text.size() > limit)
        return { Found::TooLarge, {}, {} };
    return reading;
}

} // namespace engine
