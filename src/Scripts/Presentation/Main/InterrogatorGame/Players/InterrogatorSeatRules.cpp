#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"

#include <algorithm>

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
    data.inInterrogatorVoting = player.interrogated;
    data.votingStatus = player.votingStatus;
    data.giftId = player.giftId;
    return data;
}

bool GiftsBlocked(Services::HubService::Models::InterrogatorGameEventType type,
                  const Models::InterrogatorPlayerDataModel* mine) {
    if (!mine || mine->isDead) return true;
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value > 63) return true;
    return (kGiftBlockedPhases >> value) & 1U;
}

std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction,
                                    const std::vector<std::int32_t>& seatedNumbers) {
    const auto seated = [&](std::int32_t n) {
        return std::find(seatedNumbers.begin(), seatedNumbers.end(), n) != seatedNumbers.end();
    };
    std::vector<std::int32_t> order;
    if (starterNumber < 1 || starterNumber > kSeatCount || !seated(starterNumber)) return order;
    const std::int32_t step = direction != 0 ? -1 : 1;
    for (std::int32_t k = 0; k < kSeatCount; ++k) {
        const std::int32_t n = ((starterNumber - 1 + step * k) % kSeatCount + kSeatCount) % kSeatCount + 1;
        if (seated(n)) order.push_back(n);
    }
    return order;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
