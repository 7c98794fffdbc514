/*
 * Small POSIX file helpers, centred on replacing a file without exposing a half-written one. A
 * write goes to a temporary name built from the target and the process id, is synced, and then
 * takes the target's place by rename. The cleanup routine relies on that same naming to recognise
 * leftovers, so the two must change together.
 */
#include "platform/io/Files.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

// Puts one slash at the seam: "a" with "b" and "a/" with "/b" both give "a/b". An empty side
// returns the other unchanged.
std::string join(std::string_view a, std::string_view b) {
    if (a.empty())
        return std::string(b);
    if (b.empty())
        return std::string(a);
    std::string out(a);
    if (out.back() != '/' && b.front() != '/')
        out += '/';
    else if (out.back() == '/' && b.front() == '/')
        b.remove_prefix(1);
    out += b;
    return out;
}

// True for directories as well; a symbolic link counts by its target, so a dangling one does not
// exist.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A folder that is already there counts as success, even if the call reported an error.
    return !ec || std::filesystem::is_directory(path);
}

std::optional<std::string> readAll(const std::string& path, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0 || size_t(size) > maxBytes) {
        log::warning("file {} is larger than {} bytes, not read", path, maxBytes);
        return std::nullopt;
    }
    in.seekg(0);
    std::string data(size_t(size), '\0');
    in.read(data.data(), size);
    // Reading fewer bytes than measured, as when the file shrinks meanwhile, fails the whole read.
    // An empty file succeeds with an empty string.
    if (!in)
        return std::nullopt;
    return data;
}

namespace {
// The name lies in the target's own folder, which keeps the rename within one directory. Writes of
// the same path in one process share it, so they must not overlap.
std::string temporaryOf(const std::string& path) {
    return path + ".tmp." + std::to_string(::getpid());
}
} // namespace

void removeStaleTemporaries(const std::string& path) {
    std::filesystem::path target(path);
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    std::string prefix = target.filename().string() + ".tmp.";
    std::string own = std::filesystem::path(temporaryOf(path)).filename().string();
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || name == own || name.size() == prefix.size())
            continue;
        std::string_view pid = std::string_view(name).substr(prefix.size());
        // Only an all-digit ending counts as a process id: for target "prefs", "prefs.tmp.12" is
        // removed and "prefs.tmp.old" is kept.
        if (pid.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        std::error_code removed;
        std::filesystem::remove(entry.path(), removed);
        log::warning("removed {} left by an interrupted write", name);
    }
}

bool writeAll(const std::string& path, std::string_view bytes, unsigned mode) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (!dir.empty())
        makeDirectories(dir);
    std::string tmp = temporaryOf(path);
    // Truncation clears whatever an earlier process with the same id left under this name.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        log::error("cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write() may take only part of the data, so the loop moves on by what was accepted; an
    // interrupted call is simply repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            log::error("cannot write {}: {}", path, std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    ::fchmod(fd, mode);
    // Synced before the rename, so that a crash cannot leave the target's name on data that never
    // reached the disk.
    bool ok = ::fsync(fd) == 0;
    // close() stands first so that it runs even when the sync failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        log::error("cannot write {}: {}", path, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (!dir.empty()) {
        // Syncing the folder makes the rename itself durable. This is best effort: the new file is
        // already in place, so a failure here does not change the result.
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

} // namespace platform::files
