/*
 * Asks the Android runtime for permissions and routes the answer to the caller's callbacks. Both
 * grant methods end in Ask, which answers at once when the permission is already held and
 * otherwise sends a request; they differ only in what a plain denial does. The callbacks carry
 * copies of what they need and not the service, so an answer can arrive after the service is gone.
 */
#include "Scripts/Services/Permissions/AndroidPermissionService.hpp"

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"

namespace Mafia::Services::Permissions {

using engine::platform::RuntimePermissions;

AndroidPermissionService::AndroidPermissionService(std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _debugger(std::move(debugger)) {}

void AndroidPermissionService::GrantPermission(const std::string& permission, std::function<void()> onGranted,
                                               PermissionCallback onDenied,
                                               PermissionCallback onDeniedAndDontAskAgain) {
    Ask(_debugger, permission, std::move(onGranted), std::move(onDenied), std::move(onDeniedAndDontAskAgain), false);
}

void AndroidPermissionService::ForceGrantPermission(const std::string& permission, std::function<void()> onGranted,
                                                    PermissionCallback onDeniedAndDontAskAgain) {
    // No denial callback is passed, because a plain denial leads to another request and is not
    // reported.
    Ask(_debugger, permission, std::move(onGranted), nullptr, std::move(onDeniedAndDontAskAgain), true);
}

bool AndroidPermissionService::PermissionGranted(const std::string& permission) {
    return RuntimePermissions::Instance().HasUserAuthorizedPermission(permission);
}

void AndroidPermissionService::Ask(const std::shared_ptr<Debugger::IDebuggerService>& debugger,
                                   const std::string& permission, std::function<void()> onGranted,
                                   PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain,
                                   bool askAgainOnDenial) {
    if (RuntimePermissions::Instance().HasUserAuthorizedPermission(permission)) {
        // Runs inside the caller's own call, before GrantPermission or ForceGrantPermission
        // returns.
        if (onGranted) onGranted();
        return;
    }
    engine::platform::PermissionCallbacks callbacks;
    callbacks.granted = [onGranted](const std::string&) {
        if (onGranted) onGranted();
    };
    // This answer ends a forced request as well, and it is logged even when the caller passed no
    // callback for it.
    callbacks.deniedAndDontAskAgain = [debugger, onDeniedAndDontAskAgain](const std::string& name) {
        debugger->ForcedLogError("Permission " + name + " denied and user requested not to ask again");
        if (onDeniedAndDontAskAgain) onDeniedAndDontAskAgain(name);
    };
    if (askAgainOnDenial) {
        callbacks.denied = [debugger, onGranted, onDeniedAndDontAskAgain](const std::string& name) {
            // Goes back through the check for a held permission and asks again with the same
            // callbacks: deny, deny, grant makes three requests and one onGranted call.
            Ask(debugger, name, onGranted, nullptr, onDeniedAndDontAskAgain, true);
        };
    } else {
        callbacks.denied = [onDenied](const std::string& name) {
            if (onDenied) onDenied(name);
        };
    }
    RuntimePermissions::Instance().RequestUserPermission(permission, std::move(callbacks));
}

}  // namespace Mafia::Services::Permissions
