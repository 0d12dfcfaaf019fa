#pragma once
// Turns the cached catalogue and the account's balances into the shop's ordered rows: the
// title, the store banner (when active), one row per limited-time offer, the coin section with
// the free-video cell, the coin-gift and gem-gift rows (one per started group of three packs),
// the sticker section (three packs a row, the player's count in the first), the daily-reward
// ladder, and the avatar, frame and crown sections (four items a row, each header always there).

#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "Scripts/Services/Shops/Models/ShopServiceOutput.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::HomePage {

class ShopDataProvider {
public:
    static constexpr const char* CoinTitle = "سکه";
    static constexpr const char* StickerTitle = "ایموجی متحرک";
    static constexpr const char* DailyRewardTitle = "جایزه روزانه";
    static constexpr const char* AvatarsTitle = "آواتارهای امروز";
    static constexpr const char* FramesTitle = "فریمهای امروز";
    static constexpr const char* CrownsTitle = "تاجهای امروز";
    static constexpr std::int32_t VideoPictureId = 5000;

    std::vector<ShopModel> ChangeData(const Services::Shops::Models::ShopServiceOutput& shopData, std::int32_t stickerCount,
                                      std::int32_t gemGift, std::int32_t coinGift, std::int32_t videoCoin,
                                      std::optional<Core::Time::DateTime> nextValidVideoAdTime,
                                      bool isActiveCafebazaarBanner);

    // The daily-reward ladder's marks for one day.
    static DailyRewardModel DayModel(const Services::Shops::Models::DailyRewardServiceOutput& day,
                                     std::int32_t claimableDay, std::int32_t lastClaimedDay);

private:
    void Title(std::vector<ShopModel>& list);
    void CafebazaarBanner(std::vector<ShopModel>& list);
    void LimitedTimeOffer(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData);
    void Coins(std::vector<ShopModel>& list, std::int32_t videoCoin, std::optional<Core::Time::DateTime> nextValidVideoAdTime);
    void CoinGifts(std::vector<ShopModel>& list, std::size_t packs, std::int32_t coinGift);
    void GemGifts(std::vector<ShopModel>& list, std::size_t packs, std::int32_t gemGift);
    void Stickers(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData,
                  std::int32_t stickerCount);
    void DailyRewards(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData);
    void Avatars(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData);
    void AddAvatarSection(std::vector<ShopModel>& list, const std::string& title,
                          const std::vector<Services::Shops::Models::AvatarShopServiceOutput>& items,
                          Services::Shops::Models::AvatarType avatarType);
};

}  // namespace Mafia::Presentation::Main::HomePage
