/*
 * Gets the mode's voice phases by instantiating the shared night template with the Interrogator's
 * event type, so no table is kept here.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"

#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Voice {

const Game::Table::VoicePhases& InterrogatorVoicePolicy::Phases() {
    return Game::Table::NightVoicePhases<Services::HubService::Models::InterrogatorGameEventType>();
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Voice
