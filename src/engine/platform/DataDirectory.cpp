/*
 * Chooses the default data path from the environment and creates the stored one on request.
 * Constructing the object or asking for the default touches no file.
 */
#include "engine/platform/DataDirectory.hpp"

#include "engine/platform/Files.hpp"

#include <cstdlib>
#include <string>
#include <utility>

namespace engine::platform {

DataDirectory::DataDirectory(std::filesystem::path persistentDataPath, std::filesystem::path assetsPath)
    : _persistent(std::move(persistentDataPath)), _assets(std::move(assetsPath)) {}

std::filesystem::path DataDirectory::DefaultPersistentDataPath(std::string_view applicationName) {
    const std::filesystem::path app{std::string(applicationName)};
    // Only an absolute value counts: with "data" in XDG_DATA_HOME the choice falls through to
    // HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return xdg / app;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / app;
    // This last resort is relative, so it depends on the working directory.
    return std::filesystem::path(std::string(applicationName) + "-data");
}

std::error_code DataDirectory::EnsureCreated() const { return CreateOwnerOnlyDirectories(_persistent); }

}  // namespace engine::platform
