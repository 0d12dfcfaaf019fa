#pragma once
// Where a benchmark finds the shipped assets: MAFIA_ASSETS_DIR when set, else an "assets"
// folder (with its layouts) in the current directory or in a folder above the benchmark's
// source file.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bench {

inline std::filesystem::path Assets() {
    namespace fs = std::filesystem;
    if (const char* dir = std::getenv("MAFIA_ASSETS_DIR"); dir && *dir) return dir;
    if (fs::is_directory(fs::path("assets") / "layouts")) return fs::absolute("assets");
    for (fs::path dir = fs::path(__FILE__).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets" / "layouts")) return dir / "assets";
        if (dir == dir.parent_path()) break;
    }
    throw std::runtime_error("the assets folder is not found; set MAFIA_ASSETS_DIR");
}

}  // namespace bench
