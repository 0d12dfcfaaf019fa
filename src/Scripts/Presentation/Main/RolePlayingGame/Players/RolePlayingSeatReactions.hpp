#pragma once
// Cover, target, deaths and restorations on the seats for every viewer, and the night's
// single-action hub messages drawn on the RolePlaying seats at once, between two
// game states (the next state redraws everything): protections, aims, investigations' answers,
// links, the tracker's and watcher's findings, guessed roles and given guns. A moderator's table
// shows none of them (it has the roles and the moderator marks instead). An id without a seat is
// skipped and the rest of the message still drawn.

#include "engine/Event.hpp"

#include <vector>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayers;

class RolePlayingSeatReactions {
public:
    // Listens from now until destroyed.
    RolePlayingSeatReactions(RolePlayingPlayers& seats, Services::HubService::IRolePlayingGameHubService& hub);

private:
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
