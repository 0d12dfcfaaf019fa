/*
 * Runs one outside action at a time between a stop and a restart of the main hub. The stop's
 * callback runs the stored action, and its completion, its failure or a return to the application
 * starts the hub again. Each entry point checks _state first, so late or repeated calls change
 * nothing.
 */
#include "Scripts/Services/ExternalNavigation/ExternalNavigationService.hpp"

#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

#include <exception>

namespace Mafia::Services::ExternalNavigation {

void ExternalNavigationService::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &ExternalNavigationService::Construct);
}

void ExternalNavigationService::Construct(std::shared_ptr<HubService::IMainHubService> mainHubService) {
    _mainHubService = std::move(mainHubService);
}

void ExternalNavigationService::BeginExternalAction(std::function<void()> externalAction) {
    if (_state != ExternalActionState::Idle || !externalAction) return;
    _pendingExternalAction = std::move(externalAction);
    _applicationWasPaused = false;
    // Set before StopHub, as a callback made from inside it would otherwise find Idle and be
    // dropped.
    _state = ExternalActionState::StoppingMainHub;
    // The stop may call back after this component has ended (a restart meanwhile).
    auto self = engine::MakeRef(*this);
    _mainHubService->StopHub([self] {
        if (self) self->OnMainHubStopped();
    });
}

void ExternalNavigationService::OnMainHubStopped() {
    if (_state != ExternalActionState::StoppingMainHub) return;
    // Moved out before it runs, so an action that completes and begins another does not overwrite
    // itself.
    auto action = std::move(_pendingExternalAction);
    _pendingExternalAction = nullptr;
    _state = ExternalActionState::WaitingForReturn;
    try {
        action();
    } catch (const std::exception& e) {
        engine().log().Error(std::string("The external action failed: ") + e.what());
        // The action may have completed before it threw; the check then avoids a second hub start.
        if (_state == ExternalActionState::WaitingForReturn) RestoreMainHub();
    } catch (...) {
        engine().log().Error("The external action failed");
        if (_state == ExternalActionState::WaitingForReturn) RestoreMainHub();
    }
}

void ExternalNavigationService::CompleteExternalAction() {
    if (_state == ExternalActionState::WaitingForReturn) RestoreMainHub();
}

void ExternalNavigationService::OnApplicationPause(bool paused) {
    if (_state != ExternalActionState::WaitingForReturn) return;
    if (paused)
        _applicationWasPaused = true;
    else if (_applicationWasPaused)
        RestoreMainHub();
}

void ExternalNavigationService::RestoreMainHub() {
    // Held during StartHub, so calls made from inside it are ignored.
    _state = ExternalActionState::RestoringMainHub;
    _applicationWasPaused = false;
    _mainHubService->StartHub(nullptr);
    _state = ExternalActionState::Idle;
}

}  // namespace Mafia::Services::ExternalNavigation
