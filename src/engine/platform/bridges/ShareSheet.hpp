#pragma once
// The phone's native share sheet (a text with a file attached) stands in here as the
// clipboard: there is no sheet to show, so the text is copied for the player to paste where
// they like, and the caller is told so (it says so to the player). Each share is recorded.
// Main thread only.

#include <filesystem>
#include <string>
#include <vector>

namespace engine::platform {

class ShareSheet {
public:
    struct Share {
        std::string text;
        std::filesystem::path file;
        std::string mimeType;
    };
    // What became of a share: the sheet showed it, or its text went to the clipboard.
    enum class Outcome { SheetShown, TextCopied };

    static ShareSheet& Instance();

    Outcome ShareTextWithFile(std::string text, std::filesystem::path file, std::string mimeType);
    const std::vector<Share>& shared() const { return _shared; }
    void Reset() { _shared.clear(); }

private:
    std::vector<Share> _shared;
};

}  // namespace engine::platform
