/*
 * Turns the shop data and a few account values into the flat list of typed rows that the shop
 * displays. ChangeData calls one builder per section, and each appends to the same list, so the
 * order of the calls is the order on screen. Items are grouped into rows, three per row for gifts
 * and stickers and four for avatars, frames and crowns, with a last row that may be partly filled.
 * The provider keeps no state between calls: the list is built from nothing each time.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopDataProvider.hpp"

namespace Mafia::Presentation::Main::HomePage {

namespace {

using Services::Shops::Models::AvatarType;
using Services::Shops::Models::Currency;

// The payload sits behind a shared pointer, so copying a row does not copy its model. The variant
// alternative stored must match the row type, since readers choose it by that type.
ShopModel Row(ShopScrollerType type, InnerShopModel model = std::monostate{}) {
    return ShopModel{type, std::make_shared<InnerShopModel>(std::move(model))};
}

// The row's own type is Header; the section it introduces travels inside the model.
ShopModel Header(ShopScrollerType section, const std::string& title) {
    return Row(ShopScrollerType::Header, ShopHeaderModel{section, title});
}

// Rows of `perRow` items for `count` items: one per started group.
std::size_t RowsFor(std::size_t count, std::size_t perRow) { return (count + perRow - 1) / perRow; }

}  // namespace

// Coin gifts follow the coin section without a header of their own, and gem gifts follow them, so
// moving one of these calls would place its rows under another heading.
std::vector<ShopModel> ShopDataProvider::ChangeData(const Services::Shops::Models::ShopServiceOutput& shopData,
                                                    std::int32_t stickerCount, std::int32_t gemGift, std::int32_t coinGift,
                                                    std::int32_t videoCoin,
                                                    std::optional<Core::Time::DateTime> nextValidVideoAdTime,
                                                    bool isActiveCafebazaarBanner) {
    std::vector<ShopModel> list;
    Title(list);
    if (isActiveCafebazaarBanner) CafebazaarBanner(list);
    LimitedTimeOffer(list, shopData);
    Coins(list, videoCoin, nextValidVideoAdTime);
    CoinGifts(list, shopData.coinGifts.size(), coinGift);
    GemGifts(list, shopData.gemGifts.size(), gemGift);
    Stickers(list, shopData, stickerCount);
    DailyRewards(list, shopData);
    Avatars(list, shopData);
    return list;
}

// Carries a null model pointer, as does the banner row, so a reader must look at the row type
// before touching the model.
void ShopDataProvider::Title(std::vector<ShopModel>& list) {
    list.push_back(ShopModel{ShopScrollerType::Title, nullptr});
}

void ShopDataProvider::CafebazaarBanner(std::vector<ShopModel>& list) {
    list.push_back(ShopModel{ShopScrollerType::CafeBazaarBanner, nullptr});
}

void ShopDataProvider::LimitedTimeOffer(std::vector<ShopModel>& list,
                                        const Services::Shops::Models::ShopServiceOutput& shopData) {
    for (const auto& offer : shopData.limitedTimeOffers) {
        // Initialised by position: the values must keep the order in which the model declares its
        // fields. Offers keep the order of the shop data; priority is copied but does not sort
        // them here.
        LimitedTimeOfferModel model{offer.avatarIds,     offer.coins,        offer.endDate,      offer.gems,
                                    offer.id,            offer.isPurchased,  offer.priority,     offer.requiredCoins,
                                    offer.requiredGems,  offer.startDate,    offer.stickerCount, offer.title};
        list.push_back(Row(ShopScrollerType::LimitedTimeOffer, std::move(model)));
    }
}

// This section holds a single item, the rewarded video, with its coin reward and the time from
// which the next one is allowed.
void ShopDataProvider::Coins(std::vector<ShopModel>& list, std::int32_t videoCoin,
                             std::optional<Core::Time::DateTime> nextValidVideoAdTime) {
    list.push_back(Header(ShopScrollerType::Coin, CoinTitle));
    Gem_GoldModel video{videoCoin, -1, VideoPictureId, -1, Currency::Coin, nextValidVideoAdTime};
    list.push_back(Row(ShopScrollerType::Coin, CurrencyModel{0, {video}}));
}

// Only the number of packs matters: each row carries the gift total and an empty item list. Four
// packs give (4 + 2) / 3 = 2 rows, and none give no row.
void ShopDataProvider::CoinGifts(std::vector<ShopModel>& list, std::size_t packs, std::int32_t coinGift) {
    for (std::size_t i = 0; i < RowsFor(packs, 3); ++i) list.push_back(Row(ShopScrollerType::CoinGift, CurrencyModel{coinGift, {}}));
}

void ShopDataProvider::GemGifts(std::vector<ShopModel>& list, std::size_t packs, std::int32_t gemGift) {
    for (std::size_t i = 0; i < RowsFor(packs, 3); ++i) list.push_back(Row(ShopScrollerType::GemGift, CurrencyModel{gemGift, {}}));
}

void ShopDataProvider::Stickers(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData,
                                std::int32_t stickerCount) {
    list.push_back(Header(ShopScrollerType::Sticker, StickerTitle));
    const auto& packs = shopData.stickers;
    for (std::size_t row = 0; row < RowsFor(packs.size(), 3); ++row) {
        // The flag is true for the first row only, while the sticker count is repeated in each.
        PictureModel model{stickerCount, row == 0, {}};
        // The second bound stops a short last row: 7 packs fill rows of 3, 3 and 1.
        for (std::size_t i = row * 3; i < packs.size() && i < row * 3 + 3; ++i)
            model.stickerModels.push_back({packs[i].id, packs[i].count, packs[i].pictureId, packs[i].requiredGems});
        list.push_back(Row(ShopScrollerType::Sticker, std::move(model)));
    }
}

DailyRewardModel ShopDataProvider::DayModel(const Services::Shops::Models::DailyRewardServiceOutput& day,
                                            std::int32_t claimableDay, std::int32_t lastClaimedDay) {
    // After a claim (nothing claimable) the days up to the last claimed show as claimed; a
    // ladder the server started again (claimable at or below the last claimed) shows none.
    const bool showMarks = claimableDay == 0 || lastClaimedDay < claimableDay;
    // With claimable day 4 and last claimed 3, days 1 to 3 are marked and day 4 can be claimed.
    // With claimable 0 and last 3, the same days are marked and none can be claimed. With
    // claimable 1 and last 7, nothing is marked and day 1 can be claimed.
    return DailyRewardModel{day.coins, day.day, day.pictureId, showMarks && day.day <= lastClaimedDay,
                            claimableDay != 0 && day.day == claimableDay};
}

// All days share one row, which is added even when there are none.
void ShopDataProvider::DailyRewards(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData) {
    list.push_back(Header(ShopScrollerType::DailyReward, DailyRewardTitle));
    RewardModel model;
    for (const auto& day : shopData.dailyRewards)
        model.dailyRewardModels.push_back(
            DayModel(day, shopData.dailyRewardClaimableDay, shopData.dailyRewardLastClaimedDay));
    list.push_back(Row(ShopScrollerType::DailyReward, std::move(model)));
}

void ShopDataProvider::Avatars(std::vector<ShopModel>& list, const Services::Shops::Models::ShopServiceOutput& shopData) {
    AddAvatarSection(list, AvatarsTitle, shopData.shopAvatars, AvatarType::Avatar);
    AddAvatarSection(list, FramesTitle, shopData.shopFrames, AvatarType::Frame);
    AddAvatarSection(list, CrownsTitle, shopData.shopCrowns, AvatarType::Crown);
}

void ShopDataProvider::AddAvatarSection(std::vector<ShopModel>& list, const std::string& title,
                                        const std::vector<Services::Shops::Models::AvatarShopServiceOutput>& items,
                                        AvatarType avatarType) {
    list.push_back(Header(ShopScrollerType::Avatar, title));
    // One copy of the items is shared by the section's rows, each storing only its start index: 9
    // items give rows starting at 0, 4 and 8. A reader must stop at the end of the vector, as the
    // last row may hold fewer than four.
    auto shared = std::make_shared<const std::vector<Services::Shops::Models::AvatarShopServiceOutput>>(items);
    for (std::size_t row = 0; row < RowsFor(items.size(), 4); ++row)
        list.push_back(Row(ShopScrollerType::Avatar, AvatarFrameCrownModel{shared, avatarType, static_cast<std::int32_t>(row * 4)}));
}

}  // namespace Mafia::Presentation::Main::HomePage
