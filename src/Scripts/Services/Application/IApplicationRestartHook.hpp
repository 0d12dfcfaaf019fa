#pragma once
// Work that must be done before the application restarts, for what outlives the scene: a
// running client that would otherwise go on talking after the reload, listeners that point
// into the old scene. Bind an implementation under this interface (several may be bound);
// the application service runs them all, in binding order, before it reloads the scene.
// A hook must not depend on IApplicationService (the service receives the hooks when it is made).

namespace Mafia::Services::Application {

class IApplicationRestartHook {
public:
    virtual ~IApplicationRestartHook() = default;
    virtual void OnBeforeRestart() = 0;
};

}  // namespace Mafia::Services::Application
