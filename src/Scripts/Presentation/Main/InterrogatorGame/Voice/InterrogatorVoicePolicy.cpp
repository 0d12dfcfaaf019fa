#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"

#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Voice {

namespace {
using T = Services::HubService::Models::InterrogatorGameEventType;

std::int32_t Type(T type) { return static_cast<std::int32_t>(type); }
}  // namespace

const Game::Table::VoicePhases& InterrogatorVoicePolicy::Phases() {
    static const Game::Table::VoicePhases phases{
        {Type(T::IntroductionNightStarted), Type(T::NightStarted)}, Type(T::GamePauseStarted), Type(T::ShowingRole)};
    return phases;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Voice
