#pragma once
// The centre table's result boxes and narrator cues for a RolePlaying state, apart from the
// widgets: the texts with their seat numbers and captions, and which clips a state plays.

#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

struct RolePlayingResultBox {
    std::string text;
    std::string caption;
    std::vector<std::string> cues;  // clips the box plays as it opens
};

class RolePlayingTableTexts {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    // A uniform random integer from 0 to the bound, exclusive.
    using Random = std::function<int(int bound)>;

    static inline const char* kInvalidEventType = "Game Type Event Not Found In RolePlaying Table";

    static RolePlayingResultBox StatusQueryResult(const Model& model);
    static RolePlayingResultBox LastNightResult(const Model& model);
    static RolePlayingResultBox PlayerExitResult(const Model& model);
    static RolePlayingResultBox GovernorDecision(bool canceledTheVote);
    static RolePlayingResultBox InterrogatorDecision(bool accepted);

    // The clips the state plays, in order: the named cues always, the others only for a state
    // from a live hub message. None for a phase type the table does not know.
    static std::optional<std::vector<std::string>> Cues(const Model& model, const Random& random);

    // The seat number of the player; empty when the state does not seat the id.
    static std::string SeatNumber(const Model& model, std::int64_t playerId);
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
