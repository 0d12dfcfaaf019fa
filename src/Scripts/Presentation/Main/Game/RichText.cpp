/*
 * Scans the text once, counting the colour runs still open, and adds that many closing tags at the
 * end.
 */
#include "Scripts/Presentation/Main/Game/RichText.hpp"

#include <string_view>

namespace Mafia::Presentation::Main::Game {

std::string CloseColourTags(std::string text) {
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    int depth = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        if (rest.starts_with(close)) {
            // Stopping at zero keeps a stray close from cancelling a later open: close, open, open
            // must end at 2, not 1.
            if (depth > 0) --depth;
            at += close.size();
        } else if (rest.starts_with(open) && rest.find('>') != std::string_view::npos) {
            ++depth;
            at += rest.find('>') + 1;
        } else {
            ++at;
        }
    }
    for (; depth > 0; --depth) text += close;
    return text;
}

}  // namespace Mafia::Presentation::Main::Game
