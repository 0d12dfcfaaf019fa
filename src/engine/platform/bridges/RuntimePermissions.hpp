#pragma once
// A stand-in for the phone's runtime permissions and the dialog that asks the user for one.
// A request for a permission that is not granted opens the dialog; it stays open until the
// test answers it with one of the three outcomes. Answers go to the oldest open request.
// A granted answer grants the permission; after a refusal for good the system no longer asks:
// later requests for that permission are refused for good at once, with no dialog.
// Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class PermissionOutcome { Granted, Denied, DeniedAndDontAskAgain };

// Each takes the permission's name; any may be empty.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
};

class RuntimePermissions {
public:
    static RuntimePermissions& Instance();

    bool HasUserAuthorizedPermission(std::string_view permission) const;
    void RequestUserPermission(std::string permission, PermissionCallbacks callbacks);

    // --- what tests do
    void Grant(std::string permission);
    void Revoke(std::string_view permission);
    // Answers the oldest open dialog; false when none is open. The dialog is closed before
    // its callback runs, so a callback may ask again.
    bool Answer(PermissionOutcome outcome);
    std::size_t openDialogs() const { return _open.size(); }
    // Every request, answered at once or not, in order.
    const std::vector<std::string>& requests() const { return _requests; }
    // How many times the dialog was shown.
    std::size_t dialogsShown() const { return _dialogsShown; }
    void Reset();

private:
    struct Request {
        std::string permission;
        PermissionCallbacks callbacks;
    };
    static void Deliver(const Request& request, PermissionOutcome outcome);

    std::set<std::string, std::less<>> _granted;
    std::set<std::string, std::less<>> _neverAsk;
    std::deque<Request> _open;
    std::vector<std::string> _requests;
    std::size_t _dialogsShown = 0;
};

}  // namespace engine::platform
