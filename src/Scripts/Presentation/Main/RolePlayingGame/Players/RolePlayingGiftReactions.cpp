/*
 * Plays the sound and picture of gifts and stickers that the hub reports. Both handlers look the
 * seats up by player id when the event arrives, so they follow the current seating. The
 * subscriptions land in the caller's vector and capture the seats by reference, so they must be
 * dropped before the seats are destroyed.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGiftReactions.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

namespace {
void Play(const char* clip) {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
}
}  // namespace

void AddGiftAndStickerReactions(std::vector<engine::ScopedSubscription>& subs, RolePlayingPlayers& seats,
                                Services::HubService::IRolePlayingGameHubService& hub) {
    subs.push_back(hub.giftReceived.SubscribeScoped([&seats](std::int64_t sender, std::int64_t target, std::int32_t giftId) {
        Play("GiftReceivedAudio");
        auto* to = seats.GetPlayer(target);
        if (!to) return;
        // Passed to the thrower to run later, so it holds a checked reference: the target seat may
        // be gone by then.
        auto land = [seat = engine::MakeRef(*to), giftId] {
            if (auto* s = seat.Get(); s && s->giftPlayer()) s->giftPlayer()->SetGiftSprite(giftId);
        };
        auto* from = seats.GetPlayer(sender);
        auto* thrower = seats.giftThrower();
        // With no sender seat or no thrower there is no flight to show, and the gift appears on
        // the target at once.
        if (!from || !thrower) return land();
        thrower->Throw(giftId, from->giftRectTransform(), to->giftRectTransform(), std::move(land));
    }));
    subs.push_back(hub.stickerReceived.SubscribeScoped([&seats](std::int64_t playerId, std::int32_t id) {
        if (auto* seat = seats.GetPlayer(playerId)) seat->ShowSticker(id);
        Play("LikeDislikeAudio");
    }));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
