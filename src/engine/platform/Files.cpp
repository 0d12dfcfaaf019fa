/*
 * Reads, replaces, sets aside and cleans up files through POSIX calls and std::filesystem,
 * reporting failures as error codes. A write goes to a temporary sibling that is renamed over the
 * target, so readers see the old content or the new, not a mixture. Temporaries left by an
 * interrupted write can be swept by name later.
 */
#include "engine/platform/Files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

// Must be called right after the failing call, before another one changes errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes a descriptor on scope exit unless released.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return _fd; }
    // Closes now and reports the result (close can report a delayed write error).
    bool Close() {
        // The member is cleared first so that the destructor cannot close the number again, when
        // it may already belong to another file.
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // A write may accept only part: if 4 of 10 bytes go out, the next round sends 6 from the
        // advanced pointer. An interrupted call is repeated.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse fsync on directories; the rename itself has happened.
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& path, std::string_view content, fs::perms permissions) {
    // A path ending in a slash, such as "data/", names no file to replace.
    if (path.filename().empty()) return std::make_error_code(std::errc::invalid_argument);
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";

    // The temporary stands beside the target because rename cannot cross file systems. Its ".tmp-"
    // marker is what RemoveStaleTemporaries looks for.
    std::string name = path.string() + ".tmp-XXXXXX";
    std::vector<char> buf(name.begin(), name.end());
    // mkostemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    buf.push_back('\0');
    Fd fd(::mkostemp(buf.data(), O_CLOEXEC));
    if (fd.get() < 0) return LastError();
    const fs::path tmp(buf.data());

    std::error_code error;
    const auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    // The chain stops at the first failure, leaving its errno to be read. fchmod sets the exact
    // mode, unaffected by the process mask, and fsync puts the content on disk before the new name
    // can point to it.
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), content) || ::fsync(fd.get()) != 0) error = LastError();
    if (!error && !fd.Close()) error = LastError();
    if (!error && ::rename(tmp.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(tmp.c_str());
        return error;
    }
    // Asks for the directory entry to be stored too; a failure here does not undo or fail the
    // write.
    SyncDirectory(dir);
    return {};
}

// nullopt always comes with an error set, while an empty file gives an empty string and no error.
// A file of exactly maxSize bytes is accepted.
std::optional<std::string> ReadWholeFile(const fs::path& path, std::error_code& error, std::size_t maxSize) {
    error.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    // Refuses an oversized file before any memory is reserved for it.
    if (static_cast<std::uintmax_t>(st.st_size) > maxSize) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (out.size() > maxSize) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
    }
    return out;
}

// Creates each missing level from the top: "/a/b" tries "/a", then "/a/b". Directories that
// already exist keep their permissions.
std::error_code CreateOwnerOnlyDirectories(const fs::path& path) {
    if (path.empty()) return std::make_error_code(std::errc::invalid_argument);
    fs::path prefix;
    for (const fs::path& part : path) {
        prefix /= part;
        // The root needs no creating, and a trailing slash yields an empty last part.
        if (part.empty() || prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            // The mask of the process may have taken bits away; owner access is what we want.
            ::chmod(prefix.c_str(), 0700);
            continue;
        }
        if (errno != EEXIST) return LastError();
        // EEXIST may also mean a plain file. stat follows links, so a link to a directory is
        // accepted.
        struct stat st {};
        if (::stat(prefix.c_str(), &st) != 0) return LastError();
        if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

// Must not run during a write to the same path: deleting the live temporary would make its rename
// fail. Errors are ignored, and leftovers simply stay.
void RemoveStaleTemporaries(const fs::path& path) {
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "device-id" this matches "device-id.tmp-" plus at least one more character, so the
        // target itself is not touched.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

fs::path SetAsidePath(const fs::path& path) {
    fs::path aside = path;
    // Appends to the whole name instead of replacing an extension: "a.json" becomes "a.json.bad".
    aside += ".bad";
    return aside;
}

std::error_code SetAside(const fs::path& path) {
    const fs::path aside = SetAsidePath(path);
    std::error_code error;
    // Only one set-aside copy is kept. The earlier one goes first, since rename cannot replace a
    // directory that has content; its absence is no error.
    fs::remove_all(aside, error);
    if (error) return error;
    fs::rename(path, aside, error);
    return error;
}

}  // namespace engine::platform
