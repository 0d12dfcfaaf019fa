/*
 * Decides each permission request from two sets, the granted and the refused for good. A request
 * found in neither waits in a queue as an open dialog until Answer takes the oldest, updates the
 * sets and calls the matching callback through Deliver.
 */
#include "engine/platform/bridges/RuntimePermissions.hpp"

namespace engine::platform {

RuntimePermissions& RuntimePermissions::Instance() {
    static RuntimePermissions permissions;
    return permissions;
}

bool RuntimePermissions::HasUserAuthorizedPermission(std::string_view permission) const {
    return _granted.find(permission) != _granted.end();
}

void RuntimePermissions::RequestUserPermission(std::string permission, PermissionCallbacks callbacks) {
    _requests.push_back(permission);
    Request request{std::move(permission), std::move(callbacks)};
    // The granted set is looked at first, so a permission present in both sets counts as granted.
    if (HasUserAuthorizedPermission(request.permission)) {
        Deliver(request, PermissionOutcome::Granted);
        return;
    }
    if (_neverAsk.find(request.permission) != _neverAsk.end()) {
        Deliver(request, PermissionOutcome::DeniedAndDontAskAgain);
        return;
    }
    ++_dialogsShown;
    _open.push_back(std::move(request));
}

void RuntimePermissions::Grant(std::string permission) {
    // Lifts an earlier refusal for good, so after a later Revoke a request opens the dialog again.
    _neverAsk.erase(permission);
    _granted.insert(std::move(permission));
}

void RuntimePermissions::Revoke(std::string_view permission) {
    if (auto it = _granted.find(permission); it != _granted.end()) _granted.erase(it);
}

bool RuntimePermissions::Answer(PermissionOutcome outcome) {
    if (_open.empty()) return false;
    Request request = std::move(_open.front());
    _open.pop_front();
    // Stored before the callback, which therefore already sees the new state. Other open dialogs
    // for the same permission stay open and need their own answers.
    if (outcome == PermissionOutcome::Granted) _granted.insert(request.permission);
    if (outcome == PermissionOutcome::DeniedAndDontAskAgain) _neverAsk.insert(request.permission);
    Deliver(request, outcome);
    return true;
}

void RuntimePermissions::Deliver(const Request& request, PermissionOutcome outcome) {
    const auto& callback = outcome == PermissionOutcome::Granted  ? request.callbacks.granted
                           : outcome == PermissionOutcome::Denied ? request.callbacks.denied
                                                                  : request.callbacks.deniedAndDontAskAgain;
    if (callback) callback(request.permission);
}

// Open dialogs vanish without any callback.
void RuntimePermissions::Reset() {
    _granted.clear();
    _neverAsk.clear();
    _open.clear();
    _requests.clear();
    _dialogsShown = 0;
}

}  // namespace engine::platform
