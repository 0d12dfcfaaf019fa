#pragma once
// File helpers for the device storage: whole-file reads, crash-safe replacement of a file,
// and owner-only directories. Failures come back as std::error_code; nothing here throws
// for file-system errors.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::platform {

// Called with a warning text (never with secrets or stored values).
using WarningSink = std::function<void(std::string_view)>;

// Replaces the file at `path` so that a crash at any moment leaves either the old or the new
// content, never a mixture: the content goes to a temporary file beside it (named
// "<name>.tmp-XXXXXX"), which is given `permissions`, flushed to disk, renamed over the old
// file, and the directory entry is flushed too. On failure the temporary file is removed
// and the old file is untouched. The parent directory must exist.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::owner_write);

// Reads a whole regular file. A missing file gives std::errc::no_such_file_or_directory, a
// directory or other non-regular file std::errc::is_a_directory / invalid_argument, and a
// file larger than `maxSize` std::errc::file_too_large.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error,
                                         std::size_t maxSize = std::size_t{64} << 20);

// Whether a read failed only because the file (or a folder on its path) does not exist.
inline bool IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

// Creates the directory and any missing parents; every directory made here is owner-only
// (0700). Existing directories keep their permissions. Succeeds when it already exists.
std::error_code CreateOwnerOnlyDirectories(const std::filesystem::path& path);

// Moves a damaged file, or a folder that stands where a file belongs, out of the way before
// anything replaces it: renamed to "<name>.bad" beside it (an older one of that name goes), so
// what it held is kept for a person to look at. The error of the move, if any (the path is
// then as it was).
std::error_code SetAside(const std::filesystem::path& path);

// The name SetAside gives: "<name>.bad" beside the path.
std::filesystem::path SetAsidePath(const std::filesystem::path& path);

// Removes temporary files that WriteFileAtomically left beside `path` when the process
// died mid-write. Only files named "<name>.tmp-*" are touched.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine::platform
