/*
 * Sharing puts the text on the clipboard and records text, file and type; the file itself is not
 * opened here.
 */
#include "engine/platform/bridges/ShareSheet.hpp"

#include "engine/ui/Clipboard.hpp"

namespace engine::platform {

ShareSheet& ShareSheet::Instance() {
    static ShareSheet sheet;
    return sheet;
}

ShareSheet::Outcome ShareSheet::ShareTextWithFile(std::string text, std::filesystem::path file, std::string mimeType) {
    // Must precede the push, which moves the text away.
    ui::Clipboard::set_text(text);
    _shared.push_back({std::move(text), std::move(file), std::move(mimeType)});
    return Outcome::TextCopied;
}

}  // namespace engine::platform
