#pragma once
// Gifts and stickers on a table's seats as the hub reports them, for every viewer: a gift flies
// from the sender's seat to the receiver's, which then shows it; a sticker plays on its sender's
// seat. A seat that is not at the table is skipped: a gift to a seat from nobody at the table
// lands at once, a gift to nobody at the table is not drawn.
//
// `TSeats` is a mode's seat manager: `GetPlayer(userId)` (a seat or null) and `giftThrower()`;
// its seats have `giftPlayer()`, `giftRectTransform()` and `ShowSticker(id)`.

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

namespace GiftReactionsDetail {
inline void Play(const char* clip) {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
}
}  // namespace GiftReactionsDetail

template <class TSeats>
void AddGiftAndStickerReactions(std::vector<engine::ScopedSubscription>& subs, TSeats& seats,
                                Services::HubService::IGameHubService& hub) {
    subs.push_back(hub.giftReceived.SubscribeScoped([&seats](std::int64_t sender, std::int64_t target, std::int32_t giftId) {
        GiftReactionsDetail::Play("GiftReceivedAudio");
        auto* to = seats.GetPlayer(target);
        if (!to) return;
        auto land = [seat = engine::MakeRef(*to), giftId] {
            if (auto* s = seat.Get(); s && s->giftPlayer()) s->giftPlayer()->SetGiftSprite(giftId);
        };
        auto* from = seats.GetPlayer(sender);
        auto* thrower = seats.giftThrower();
        if (!from || !thrower) return land();
        thrower->Throw(giftId, from->giftRectTransform(), to->giftRectTransform(), std::move(land));
    }));
    subs.push_back(hub.stickerReceived.SubscribeScoped([&seats](std::int64_t playerId, std::int32_t id) {
        if (auto* seat = seats.GetPlayer(playerId)) seat->ShowSticker(id);
        GiftReactionsDetail::Play("LikeDislikeAudio");
    }));
}

}  // namespace Mafia::Presentation::Main::Game::Table
