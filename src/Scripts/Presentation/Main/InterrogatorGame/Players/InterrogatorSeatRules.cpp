/*
 * Turns server data into what a seat shows and into what a phase does on the seats. The functions
 * keep no state: each works from its arguments alone, mostly by handing this mode's constants and
 * phase test to the shared table helpers.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

Models::InterrogatorPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::InterrogatorGameModelService::PlayerModel& player) {
    Models::InterrogatorPlayerDataModel data;
    data.avatarDetails = player.avatarDetails;
    data.displayName = player.displayName;
    data.id = player.id;
    data.isConnected = player.isConnected;
    data.hasLeftTheGame = player.hasLeftTheGame;
    data.isDead = player.isDead;
    data.isNextTurn = player.isNextTurn;
    data.number = player.number;
    data.voteCount = player.voteCount;
    // The names differ on the two sides: the row's `interrogated` flag feeds the seat's voting
    // field.
    data.inInterrogatorVoting = player.interrogated;
    data.votingStatus = player.votingStatus;
    data.giftId = player.giftId;
    return data;
}

bool GiftsBlocked(Services::HubService::Models::InterrogatorGameEventType type,
                  const Models::InterrogatorPlayerDataModel* mine) {
    // Bit n of the mask stands for event value n, so its lowest hex digits 021 block values 0 and
    // 5.
    return Game::Table::GiftsBlockedIn(kGiftBlockedPhases, InterrogatorTableTraits::KnownPhase(type), type, mine);
}

std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction,
                                    const std::vector<std::int32_t>& seatedNumbers) {
    return Game::Table::TurnOrder(starterNumber, direction, kSeatCount, seatedNumbers);
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

std::optional<SeatPhase> SeatPhaseOf(const Services::Game::Models::InterrogatorGameModelService::EventModel& e) {
    using T = Services::HubService::Models::InterrogatorGameEventType;
    auto phase = Game::Table::DaySeatPhase<T>(e);
    // The mode has no phase of its own on the seats: the rest of 0..42 does nothing there.
    if (phase && phase->action == SeatAction::ModeWork) {
        // A value of 42 keeps its phase with the action emptied, while 43 or -1 gives no phase at
        // all. The caller can so tell a quiet phase from an unknown one.
        if (static_cast<std::int32_t>(e.type) < 0 || static_cast<std::int32_t>(e.type) > 42) return std::nullopt;
        phase->action = SeatAction::None;
    }
    return phase;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
