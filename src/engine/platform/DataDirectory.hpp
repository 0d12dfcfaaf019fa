#pragma once
// Where the application keeps its files: the persistent-data directory (private, writable,
// kept across runs) and the read-only assets directory shipped with the application.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine::platform {

class DataDirectory {
public:
    DataDirectory(std::filesystem::path persistentDataPath, std::filesystem::path assetsPath);

    // $XDG_DATA_HOME/<applicationName>, else $HOME/.local/share/<applicationName>, else
    // ./<applicationName>-data when neither variable is set.
    static std::filesystem::path DefaultPersistentDataPath(std::string_view applicationName);

    const std::filesystem::path& persistentDataPath() const { return _persistent; }
    const std::filesystem::path& assetsPath() const { return _assets; }

    // A file or folder inside the persistent-data directory.
    std::filesystem::path PathFor(std::string_view name) const { return _persistent / name; }

    // Creates the persistent-data directory when it is missing (owner-only, 0700). Every
    // writer calls this before writing, so the directory appears on first use.
    std::error_code EnsureCreated() const;

private:
    std::filesystem::path _persistent;
    std::filesystem::path _assets;
};

}  // namespace engine::platform
