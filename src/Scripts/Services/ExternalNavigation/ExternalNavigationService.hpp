#pragma once
// A scene component on an object of its own, made when the container starts. Every
// transition happens on the main thread:
//
//   Idle              Begin(a)            keep a, stop the hub           -> StoppingMainHub
//   StoppingMainHub   the hub stopped     run a                          -> WaitingForReturn
//                                         (a failed: log, restore hub)   -> Idle
//   WaitingForReturn  Complete()          restore the hub                -> Idle
//   WaitingForReturn  application pauses  remember the pause             (unchanged)
//   WaitingForReturn  resumes after one   restore the hub                -> Idle
//   anything else                         ignored
//
// Restoring the hub starts it without a callback and goes back to Idle at once.

#include "Scripts/Services/ExternalNavigation/ExternalActionState.hpp"
#include "Scripts/Services/ExternalNavigation/IExternalNavigationService.hpp"
#include "engine/Object.hpp"

#include <functional>
#include <memory>

namespace Mafia::Services::HubService {
class IMainHubService;
}

namespace Mafia::Services::ExternalNavigation {

class ExternalNavigationService final : public engine::Component, public IExternalNavigationService {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(std::shared_ptr<HubService::IMainHubService> mainHubService);

    void BeginExternalAction(std::function<void()> externalAction) override;
    void CompleteExternalAction() override;

    ExternalActionState state() const { return _state; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnMainHubStopped();
    void RestoreMainHub();

    std::shared_ptr<HubService::IMainHubService> _mainHubService;
    ExternalActionState _state = ExternalActionState::Idle;
    std::function<void()> _pendingExternalAction;
    bool _applicationWasPaused = false;
};

}  // namespace Mafia::Services::ExternalNavigation
