#pragma once
// The table of game modes: one row per mode with everything outside the mode's own table that
// depends on the mode (its table page, its game hub, the game-state model the game service
// holds for it, the lobby room's role card, its icon among a mode picture set). Every place
// that used to branch on the game type reads the row instead, so a new mode is one more row.
//
// A mode whose table page is not in the scene yet keeps its row: opening its page is logged
// and refused by OpenTablePage, and a lobby room without its role card says so.

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Game/Models/GiftModel.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::HubService {
class IGameHubService;
class ICommandoGameHubService;
class IInterrogatorGameHubService;
class IRolePlayingGameHubService;
}  // namespace Mafia::Services::HubService

namespace Mafia::Presentation::Main::Game::Table {

// The game hubs of the three modes, as a page or controller received them.
struct GameHubs {
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlaying;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogator;
    std::shared_ptr<Services::HubService::ICommandoGameHubService> commando;

    // Each hub the container has; a missing one stays null.
    static GameHubs Resolve(engine::DiContainer& container);
};

struct GameMode {
    Domain::Enums::SetupType setupType;
    Services::Enums::PageType page;  // the mode's table page
    // The place of the mode in a per-mode list of editor data (ModeValues).
    std::size_t index;
    // The lobby room's role card (a layout); empty while the mode has none.
    const char* roleCard;
    // Whether a lobby of the mode lists its roles (a card without roles is not shown).
    bool listsRoles;
    // The mode's game hub among the three; null when that hub is missing.
    std::shared_ptr<Services::HubService::IGameHubService> (*hub)(const GameHubs& hubs);
    // The gifts of the mode's current game, from the model the game service holds; empty
    // before the first state.
    std::vector<Services::Game::Models::GiftModel> (*heldGifts)(const Services::Game::IGameService& gameService);
};

inline constexpr std::size_t kGameModeCount = 3;

// Editor data a view keeps per mode (its pictures, say), read through a mode's row.
template <class T>
using ModeValues = std::array<T, kGameModeCount>;

std::span<const GameMode> GameModes();
// The row of a mode; null for a value that is no mode.
const GameMode* FindGameMode(Domain::Enums::SetupType setupType);
// The game hub of a mode the container has; null for a value that is no mode or a missing hub.
std::shared_ptr<Services::HubService::IGameHubService> ModeHub(Domain::Enums::SetupType setupType,
                                                               engine::DiContainer& container);

}  // namespace Mafia::Presentation::Main::Game::Table
