#pragma once
// The Commando seats' rules that do not depend on drawing: a seat's data from a state's player
// row, which phases block gifts, when the day's gun button shows, and who takes the next mark
// when a gun holder declares himself ready to shoot.

#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoPlayerDataModel.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"

#include <cstdint>

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Services::HubService::Models::CommandoGameEventType;

// The phases up to the game's end in which nobody sends gifts, one bit per event type value;
// the shoot turns and the pause (33 to 36) never block.
inline constexpr std::uint64_t kGiftBlockedPhases = 0x10CFF3021ULL;

Models::CommandoPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::CommandoGameModelService::PlayerModel& player);

// Whether the gift buttons are blocked: always when the local player has no living seat,
// otherwise in the blocking phases (and in a phase the mode does not know).
bool GiftsBlocked(CommandoGameEventType type, const Models::CommandoPlayerDataModel* mine);

// Whether the day's gun button shows in the state: in the speaking turns, challenges and shoot
// turns only, to a player whose own record holds a gun and whose seat has not declared yet.
bool GunButtonShown(const Services::Game::Models::CommandoGameModelService& model, const Models::CommandoPlayerDataModel* mine);

// Whether a declaration moves the next mark to the declarer: the first of the day (no seat is
// ready yet), and every one during a shoot turn.
bool DeclarerTakesNext(CommandoGameEventType type, bool anySeatReady);

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
