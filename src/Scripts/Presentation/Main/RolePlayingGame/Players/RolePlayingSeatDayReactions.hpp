#pragma once
// The day's single-action hub messages drawn on the RolePlaying seats at once, for every viewer:
// the shared seats' day messages, the interrogation vote and the declarations (ready to
// shoot, to explode, to kill as samurai; shots; innocence revealed). The next game state redraws
// everything. An id without a seat is skipped and the rest of the message still done.

#include "Scripts/Presentation/Main/Game/Table/SeatDayReactions.hpp"
#include "engine/Event.hpp"

#include <vector>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayers;

class RolePlayingSeatDayReactions {
public:
    static constexpr const char* kNoInterrogationVote = Game::Table::kNoInterrogationVote;
    static constexpr const char* kLikeDislikeAudio = Game::Table::kLikeDislikeAudio;

    // Listens from now until destroyed.
    RolePlayingSeatDayReactions(RolePlayingPlayers& seats, Services::HubService::IRolePlayingGameHubService& hub);

private:
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
