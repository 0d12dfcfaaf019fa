/*
 * Gives tests a private directory and small helpers to list, read, write and check the files in
 * it. TempDir makes its directory in the constructor and deletes the whole tree in the destructor,
 * so a path taken from it is good only while the object lives. Listing, ReadAll and WriteAll do
 * not report a failure, so a missing file reads as an empty string.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform_test {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp writes the chosen name over the six
        // X's, hence the writable, null-terminated copy below.
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/platform-test-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        _path = buf.data();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The names of the entries of a directory, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteAll(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type, leaving permission bits such as 0600.
    return st.st_mode & 0777;
}

}  // namespace platform_test
