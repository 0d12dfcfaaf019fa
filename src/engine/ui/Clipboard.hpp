#pragma once
// The system clipboard. The process keeps the text last copied; a front end with a system
// clipboard of its own (the window) installs it, and copies then reach it as well, and
// reading asks it first (what another program copied counts too).

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {

class Clipboard {
public:
    struct System {
        std::function<void(const std::string&)> set;
        // None when the system clipboard holds no text (or cannot be read).
        std::function<std::optional<std::string>()> get;
    };

    static std::string text();
    static void set_text(std::string text);

    // Installed by the front end that has one; an empty System removes it.
    static void set_system(System system);
};

}  // namespace engine::ui
