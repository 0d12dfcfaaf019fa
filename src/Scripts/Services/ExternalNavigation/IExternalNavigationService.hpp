#pragma once
// An action that takes the player out of the application (a rewarded video), run while the
// main hub is stopped; the hub is started again when the action is over or the player comes
// back to the application.

#include <functional>

namespace Mafia::Services::ExternalNavigation {

class IExternalNavigationService {
public:
    virtual ~IExternalNavigationService() = default;
    // When idle: stops the main hub, then runs the action. Ignored otherwise, and when the
    // action is empty.
    virtual void BeginExternalAction(std::function<void()> externalAction) = 0;
    // The action is over: starts the main hub again. Ignored unless waiting for it.
    virtual void CompleteExternalAction() = 0;
};

}  // namespace Mafia::Services::ExternalNavigation
