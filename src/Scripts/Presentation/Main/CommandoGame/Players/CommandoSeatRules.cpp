/*
 * Stateless rules for the Commando seats: they work on the values passed in and keep nothing
 * between calls. A state's player row becomes the seat's data, and the local player's copy of that
 * data then decides whether gifts are blocked and whether the gun button shows.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoSeatRules.hpp"

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatPhase.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Players {

using T = CommandoGameEventType;

Models::CommandoPlayerDataModel MapPlayerModelToPlayerDataModel(
    const Services::Game::Models::CommandoGameModelService::PlayerModel& player) {
    // The row has no quorum, so that field stays 0 here until a vote writes it.
    return {.avatarDetails = player.avatarDetails,
            .displayName = player.displayName,
            .id = player.id,
            .isConnected = player.isConnected,
            .hasLeftTheGame = player.hasLeftTheGame,
            .isDead = player.isDead,
            .isNextTurn = player.isNextTurn,
            .number = player.number,
            .readyToShoot = player.readyToShoot,
            .voteCount = player.voteCount,
            .giftId = player.giftId,
            .votingStatus = player.votingStatus};
}

bool GiftsBlocked(T type, const Models::CommandoPlayerDataModel* mine) {
    return Game::Table::GiftsBlockedIn(kGiftBlockedPhases, CommandoTableTraits::KnownPhase(type), type, mine);
}

bool GunButtonShown(const Services::Game::Models::CommandoGameModelService& model, const Models::CommandoPlayerDataModel* mine) {
    // A missing event, own record or seat hides the button. The test for events must come before
    // the switch, which reads its type.
    if (!model.events || !model.player || !model.player->hasGun || !mine || mine->readyToShoot) return false;
    switch (model.events->type) {
    case T::PlayerTurnStarted:
    case T::PlayerTurnFinished:
    case T::ChallengeStarted:
    case T::ChallengeFinished:
    case T::ShootTurnStarted:
    case T::ShootTurnFinished: return true;
    default: return false;
    }
}

// With no seat ready the answer is true in any phase. With one seat ready, PlayerTurnStarted gives
// false and ShootTurnStarted still gives true.
bool DeclarerTakesNext(T type, bool anySeatReady) { return !anySeatReady || type == T::ShootTurnStarted; }

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
