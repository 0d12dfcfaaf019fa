#pragma once
// The platform's URL opener (the browser, or the application that handles the link).
//
// Every URL handed to it is recorded (tests read what the application asked to open). What
// happens then depends on the front end:
//   - with a system opener installed (the window installs the desktop's browser), only web
//     links (http and https with a host, no white space or control characters) are passed on;
//     anything else (javascript:, file:, intent:, store links, a relative path) is refused and
//     logged, so text from outside never decides what the system runs;
//   - without one (headless and terminal runs) nothing leaves the process: the URL is written
//     to the log as "opened URL", where the terminal's reader and tests see it.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class UrlOpener {
public:
    // Opens a web link in the system; false with the reason when it could not.
    using SystemOpener = std::function<bool(const std::string& url, std::string& error)>;

    static UrlOpener& Instance();

    // True when the URL was passed on (or, without a system opener, recorded as opened).
    bool OpenURL(std::string url);

    // http:// or https:// (any letter case) followed by a host, and nothing a shell or the
    // system's opener could take apart: no white space, control characters or quotes.
    static bool IsWebLink(std::string_view url);

    void set_systemOpener(SystemOpener opener) { _system = std::move(opener); }
    bool hasSystemOpener() const { return static_cast<bool>(_system); }

    // Every URL asked for, in order, and those the system opener refused.
    const std::vector<std::string>& opened() const { return _opened; }
    const std::vector<std::string>& refused() const { return _refused; }
    // Forgets what was recorded; the system opener stays with the window that installed it.
    void Reset() {
        _opened.clear();
        _refused.clear();
    }

private:
    SystemOpener _system;
    std::vector<std::string> _opened;
    std::vector<std::string> _refused;
};

}  // namespace engine::platform
