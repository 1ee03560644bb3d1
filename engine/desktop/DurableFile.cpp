#include "DurableFile.h"

#include "engine/core/Printable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// What went wrong in one step, with the system's reason; call it before
// anything else can change errno.
std::string Failure(const std::string& step, const fs::path& path)
{
    return step + " " + Printable(path.string()) + ": " + std::strerror(errno);
}

std::string WriteAll(int fd, const fs::path& temporary, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(size_t(written));
        else if (errno != EINTR)
            return Failure("cannot write", temporary);
    }
    return {};
}

// Removes whatever has the name. A read-only file system refuses to remove
// even a name that nothing has; that is no leftover to complain of, and
// making the file will then say what is really wrong.
std::string RemoveLeftover(const fs::path& temporary)
{
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT)
        return {};
    const int refused = errno;
    struct stat info { };
    if (::lstat(temporary.c_str(), &info) != 0 && errno == ENOENT)
        return {};
    errno = refused;
    return Failure("cannot remove the leftover", temporary);
}

} // namespace

// The temporary file is always made anew: whatever has its name (the
// leftover of a write cut short, a link planted there) is removed, never
// written through, and a link that appears in between is not followed.
std::string DurableFile::Replace(const fs::path& file, const std::string& text, const fs::path& temporary)
{
    if (std::string failure = RemoveLeftover(temporary); !failure.empty())
        return failure;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failure("cannot open", temporary);
    std::string failure = WriteAll(fd, temporary, text);
    if (failure.empty() && ::fsync(fd) != 0)
        failure = Failure("cannot flush", temporary);
    if (::close(fd) != 0 && failure.empty())
        failure = Failure("cannot close", temporary);
    if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0)
        failure = Failure("cannot rename " + Printable(temporary.string()) + " to", file);
    if (!failure.empty())
        ::unlink(temporary.c_str());
    return failure;
}

std::string DurableFile::SyncDirectory(const fs::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failure("cannot open", directory);
    std::string failure;
    if (::fsync(fd) != 0)
        failure = Failure("cannot flush", directory);
    ::close(fd);
    return failure;
}

} // namespace engine
