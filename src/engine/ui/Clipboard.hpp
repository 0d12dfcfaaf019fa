#pragma once
// The system clipboard (a process-wide text buffer here).

#include <string>

namespace engine::ui {

class Clipboard {
public:
    static std::string text();
    static void set_text(std::string text);
};

}  // namespace engine::ui
