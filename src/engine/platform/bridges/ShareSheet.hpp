#pragma once
// A stand-in for the phone's native share sheet (a text with a file attached). It shows
// nothing; it records each share it was asked for. Main thread only.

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

    static ShareSheet& Instance();

    void ShareTextWithFile(std::string text, std::filesystem::path file, std::string mimeType) {
        _shared.push_back({std::move(text), std::move(file), std::move(mimeType)});
    }
    const std::vector<Share>& shared() const { return _shared; }
    void Reset() { _shared.clear(); }

private:
    std::vector<Share> _shared;
};

}  // namespace engine::platform
