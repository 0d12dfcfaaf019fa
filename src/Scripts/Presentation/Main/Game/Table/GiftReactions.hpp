#pragma once
// Gifts and stickers on the RolePlaying seats as the hub reports them, for every viewer: a gift
// flies from the sender's seat to the receiver's, which then shows it; a sticker plays on its
// sender's seat. A seat that is not at the table is skipped: a gift to a seat from nobody at the
// table lands at once, a gift to nobody at the table is not drawn.

#include "engine/Event.hpp"

#include <vector>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayers;

void AddGiftAndStickerReactions(std::vector<engine::ScopedSubscription>& subscriptions, RolePlayingPlayers& seats,
                                Services::HubService::IRolePlayingGameHubService& hub);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
