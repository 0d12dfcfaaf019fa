#pragma once
// Who is heard at the Interrogator table, as the mode's data for the voice rule every table
// shares (Game::Table::TableVoiceRouting, which the seat manager runs on every state): the
// mafia team talks in its own room at the introduction night and at every night, the
// moderator's pause follows the server's voice data, and nobody is heard while the roles are
// shown. By day every seated voice is heard while only the speaker of a speaking turn sends.
// The mode's seat traits hand these phases to the seat manager.

#include "Scripts/Presentation/Main/Game/Table/TableVoiceRouting.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Voice {

struct InterrogatorVoicePolicy {
    static const Game::Table::VoicePhases& Phases();
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Voice
