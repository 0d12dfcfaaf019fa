#pragma once
// Helpers of the utilities tests: the assets folder of the source tree, and a component to
// hang work on.

#include "engine/Object.hpp"

#include <cstdlib>
#include <filesystem>

namespace UtilitiesTest {

// The "assets" folder shipped with the application: $MAFIA_ASSETS_DIR when set, else the
// first "assets" folder holding "descriptors" found from this file's folder or the working
// folder upwards (tests run somewhere inside the build folder of the source tree).
inline std::filesystem::path ShippedAssets() {
    namespace fs = std::filesystem;
    if (const char* dir = std::getenv("MAFIA_ASSETS_DIR"); dir != nullptr && *dir != '\0') return dir;
    std::error_code ignored;
    for (fs::path start : {fs::absolute(fs::path(__FILE__), ignored).parent_path(), fs::current_path(ignored)}) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets" / "descriptors", ignored)) return dir / "assets";
            if (dir == dir.parent_path()) break;
        }
    }
    return {};
}

class Host final : public engine::Component {};

}  // namespace UtilitiesTest
