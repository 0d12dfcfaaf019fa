#pragma once
// Android runtime permissions ("android.permission.RECORD_AUDIO" ...). Every callback is
// optional; the denial callbacks receive the permission's name.

#include <functional>
#include <string>

namespace Mafia::Services::Permissions {

class IAndroidPermissionService {
public:
    using PermissionCallback = std::function<void(const std::string& permission)>;

    virtual ~IAndroidPermissionService() = default;

    // Granted already: onGranted at once. Otherwise the user is asked: granted -> onGranted,
    // denied -> onDenied, refused for good -> an error log, then onDeniedAndDontAskAgain.
    virtual void GrantPermission(const std::string& permission, std::function<void()> onGranted,
                                 PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain) = 0;
    // As GrantPermission, but a plain denial asks again at once, until the user grants the
    // permission or refuses it for good.
    virtual void ForceGrantPermission(const std::string& permission, std::function<void()> onGranted,
                                      PermissionCallback onDeniedAndDontAskAgain) = 0;
    // Whether it is granted; asks nothing.
    virtual bool PermissionGranted(const std::string& permission) = 0;
};

}  // namespace Mafia::Services::Permissions
