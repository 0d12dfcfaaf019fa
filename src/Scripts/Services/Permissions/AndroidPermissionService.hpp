#pragma once
// Asks the platform's permission request (engine::platform::RuntimePermissions).

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Permissions/IAndroidPermissionService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Permissions {

class AndroidPermissionService final : public IAndroidPermissionService {
public:
    using Inject = engine::Inject<Debugger::IDebuggerService>;
    explicit AndroidPermissionService(std::shared_ptr<Debugger::IDebuggerService> debugger);

    void GrantPermission(const std::string& permission, std::function<void()> onGranted, PermissionCallback onDenied,
                         PermissionCallback onDeniedAndDontAskAgain) override;
    void ForceGrantPermission(const std::string& permission, std::function<void()> onGranted,
                              PermissionCallback onDeniedAndDontAskAgain) override;
    bool PermissionGranted(const std::string& permission) override;

private:
    // One request; `askAgainOnDenial` makes a plain denial ask anew with the same callbacks.
    // The callbacks hold no reference to the service: an answer may come after it has ended.
    static void Ask(const std::shared_ptr<Debugger::IDebuggerService>& debugger, const std::string& permission,
                    std::function<void()> onGranted, PermissionCallback onDenied,
                    PermissionCallback onDeniedAndDontAskAgain, bool askAgainOnDenial);

    std::shared_ptr<Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Services::Permissions
