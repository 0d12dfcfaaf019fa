#pragma once
// Forwards the application's pause (with its flag) and quit to the audio-mode service.
// Focus changes are not forwarded.

#include "engine/Object.hpp"

#include <memory>

namespace engine {
class DiContainer;
}
namespace Mafia::Services::Audio {
class IAudioService;
}

namespace Mafia::Presentation::Components {

class EventCaller : public engine::Component {
public:
    void Inject(std::shared_ptr<Services::Audio::IAudioService> audioService);
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::shared_ptr<Services::Audio::IAudioService> _audioService;
};

}  // namespace Mafia::Presentation::Components
