#pragma once
// The Interrogator seats' rules that do not depend on drawing: a seat's data from a state's
// player row, which phases block gifts, the order in which the turn-order animation walks the
// ten seats, and what each phase does on the seats.

#include "Scripts/Presentation/Main/Game/Table/ModeratorSeats.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatPhase.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorPlayerDataModel.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

// The table has a fixed ten seats, numbered 1 to 10.
inline constexpr std::int32_t kSeatCount = 10;

// The phases in which nobody sends gifts, one bit per event type value.
inline constexpr std::uint64_t kGiftBlockedPhases = 0x6610CFF3021ULL;

Models::InterrogatorPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::InterrogatorGameModelService::PlayerModel& player);

// Whether the gift buttons are blocked: always when the local player has no living seat,
// otherwise in the blocking phases (and in a phase the mode does not know).
bool GiftsBlocked(Services::HubService::Models::InterrogatorGameEventType type,
                  const Models::InterrogatorPlayerDataModel* mine);

// The seat numbers the turn-order animation pops, starting with the starter's: downwards and
// round from 10 when `direction` is not 0, else upwards and round from 1. Numbers no seat holds
// are skipped; a starter without a seat gives no order.
std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction,
                                    const std::vector<std::int32_t>& seatedNumbers);

// What a state's phase does on the seats, for the shared seat manager; none for a phase whose
// record the state lacks or a phase the mode does not know. The Interrogator's decision is the
// own seat's timer (the seat manager gives it only to the Interrogator).
using Game::Table::SeatAction;
using Game::Table::SeatPhase;
std::optional<SeatPhase> SeatPhaseOf(const Services::Game::Models::InterrogatorGameModelService::EventModel& event);

// The moderator seats are the shared ones (ModeratorSeats).
using Game::Table::FillModeratorSeats;

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
