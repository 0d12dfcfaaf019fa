#pragma once
// The RolePlaying centre table's reactions to the hub's single-action messages between two
// states: the moderator's night log, the private night results shown to the players as boxes
// (Nostradamus, mortician, mentalist), the box of a shot, the narrator's declaration sounds,
// the music paused for a team's night talk, the viewer badge and the status-query count.
//
// A seat number the state does not know is left out of its text. A log message for a user who
// does not moderate the game, or before the first night start, changes nothing.

#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingNightLog.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class RolePlayingTable;

class RolePlayingTableReactions {
public:
    // Listens from now until destroyed.
    RolePlayingTableReactions(RolePlayingTable& table, Services::HubService::IRolePlayingGameHubService& hub);

    // A night start: the log restarted empty.
    void SetNewPlayerActivites();
    // The log's text rewritten from its lines.
    void UpdateModeratorWindows();
    const RolePlayingNightLog& log() const { return _log; }

private:
    bool Moderates() const;
    std::string Number(std::int64_t playerId) const;
    // Writes one line of the log (an empty text empties it) and shows the log again.
    void Write(std::size_t line, std::string text);
    void Unplaced(const char* role, std::int32_t priority) const;

    RolePlayingTable& _table;
    RolePlayingNightLog _log;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
