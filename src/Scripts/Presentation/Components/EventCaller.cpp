/*
 * Passes the application's pause and quit events on to the audio service, which the container
 * supplies through Inject.
 */
#include "Scripts/Presentation/Components/EventCaller.hpp"

#include "Scripts/Services/Audio/IAudioService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Components {

void EventCaller::Inject(std::shared_ptr<Services::Audio::IAudioService> audioService) {
    _audioService = std::move(audioService);
}

void EventCaller::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &EventCaller::Inject); }

void EventCaller::OnApplicationPause(bool paused) {
    // The service is null until injection has run, and an event arriving before that is ignored.
    if (_audioService) _audioService->OnApplicationPause(paused);
}

void EventCaller::OnApplicationQuit() {
    if (_audioService) _audioService->OnApplicationQuit();
}

}  // namespace Mafia::Presentation::Components
