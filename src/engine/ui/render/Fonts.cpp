/*
 * Looks for fonts at fixed paths, best first, and returns the first that is a regular file, or
 * nullopt; each call asks the disk again and opens no font.
 */
#include "engine/ui/render/Fonts.hpp"

#include <initializer_list>

namespace engine::ui::render {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> FirstFile(std::initializer_list<const char*> candidates) {
    for (const char* c : candidates) {
        // With an error code, a path that cannot be checked counts as absent instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(c, ignored)) return fs::path(c);
    }
    return std::nullopt;
}

constexpr const char* DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

std::optional<fs::path> FindDefaultFont(bool bold) {
    // The regular Noto face comes before bold DejaVu: with just those two installed, a bold
    // request returns regular Noto.
    if (bold)
        return FirstFile({"/usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf",
                          "/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf", DejaVuBold, DejaVu});
    return FirstFile({"/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf", DejaVu});
}

std::optional<fs::path> FindFallbackFont(bool bold) {
    return bold ? FirstFile({DejaVuBold, DejaVu}) : FirstFile({DejaVu});
}

std::optional<fs::path> FindIconFont() {
    return FirstFile({"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
                      "/usr/share/fonts-materialdesignicons-webfont/fonts/materialdesignicons-webfont.ttf"});
}

}  // namespace engine::ui::render
