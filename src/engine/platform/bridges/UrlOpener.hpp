#pragma once
// A stand-in for the platform's URL opener (the browser, or the application that handles the
// link). It opens nothing; it records each URL it was asked to open. Main thread only.

#include <string>
#include <vector>

namespace engine::platform {

class UrlOpener {
public:
    static UrlOpener& Instance();

    void OpenURL(std::string url) { _opened.push_back(std::move(url)); }
    const std::vector<std::string>& opened() const { return _opened; }
    void Reset() { _opened.clear(); }

private:
    std::vector<std::string> _opened;
};

}  // namespace engine::platform
