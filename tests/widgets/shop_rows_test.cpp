// The shop's rows without a server: the daily-reward marks, the sections that a catalogue's
// lists give, the free-video timer's text and the price text of an offer.

#include "Scripts/Presentation/Main/HomePage/Shop/ShopController.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopDataProvider.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopRowViews.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Presentation::Main::HomePage;
using Mafia::Core::Time::TimeSpan;
namespace Shops = Mafia::Services::Shops::Models;

TEST(ShopRows, TheDailyLadderMarksClaimedAndActiveDaysByTheTwoCounters) {
    struct Case {
        int claimable, last;
        std::vector<bool> claimed, active;  // days 1 to 4
    };
    const Case cases[] = {
        {0, 3, {true, true, true, false}, {false, false, false, false}},   // after a claim
        {1, 7, {false, false, false, false}, {true, false, false, false}}, // the ladder started again
        {3, 2, {true, true, false, false}, {false, false, true, false}},
        {0, 0, {false, false, false, false}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimable) + "/" + std::to_string(c.last));
        std::vector<bool> claimed, active;
        for (int day = 1; day <= 4; ++day) {
            const auto model = ShopDataProvider::DayModel({day * 10, day, day}, c.claimable, c.last);
            claimed.push_back(model.claimed);
            active.push_back(model.isActive);
        }
        EXPECT_EQ(claimed, c.claimed);
        EXPECT_EQ(active, c.active);
    }
}

std::vector<int> Types(const std::vector<ShopModel>& rows) {
    std::vector<int> out;
    for (const auto& row : rows) out.push_back(static_cast<int>(row.shopItemType));
    return out;
}

TEST(ShopRows, ListsGiveTheirRowsAndEmptyOnesOnlyTheirHeaders) {
    Shops::ShopServiceOutput shop;
    // Nothing but the headers, the coin row and an empty ladder; no banner, no gift rows.
    EXPECT_EQ(Types(ShopDataProvider().ChangeData(shop, 0, 0, 0, 40, std::nullopt, false)),
              (std::vector<int>{5, 0, 1, 0, 0, 3, 0, 0, 0}));
    shop.coinGifts.resize(4);  // two rows of three
    shop.gemGifts.resize(1);
    shop.stickers.resize(3);
    shop.shopFrames.resize(9);  // three rows of four, the last with one
    const auto rows = ShopDataProvider().ChangeData(shop, 0, 3, 11, 40, std::nullopt, true);
    EXPECT_EQ(Types(rows), (std::vector<int>{5, 10, 0, 1, 11, 11, 7, 0, 6, 0, 3, 0, 0, 13, 13, 13, 0}));
    EXPECT_EQ(rows[4].As<CurrencyModel>()->giftCount, 11);
    EXPECT_EQ(rows[6].As<CurrencyModel>()->giftCount, 3);
    EXPECT_EQ(rows[15].As<AvatarFrameCrownModel>()->startingIndex, 8);
    // The free-video cell: a negative cost marks it.
    const auto& video = rows[3].As<CurrencyModel>()->currencyModels.at(0);
    EXPECT_TRUE(video.isVideo());
    EXPECT_EQ(video.amount, 40);
    EXPECT_EQ(video.pictureId, 5000);
}

TEST(ShopRows, TheVideoTimerWritesMinutesUnderAnHourAndHoursAboveInPersianDigits) {
    EXPECT_EQ(VideoTimerText(TimeSpan(1, 2, 3)), "۰۱:۰۲:۰۳");
    EXPECT_EQ(VideoTimerText(TimeSpan(0, 59, 59)), "۵۹:۵۹");
    EXPECT_EQ(VideoTimerText(TimeSpan(100, 0, 5)), "۱۰۰:۰۰:۰۵");
}

TEST(ShopRows, AnOffersPriceNamesEachCurrencyItAsksForOrIsFree) {
    LimitedTimeOfferModel offer;
    EXPECT_EQ(ShopController::GetLimitedTimeOfferPrice(offer), "رایگان");
    offer.requiredGems = 20;
    EXPECT_EQ(ShopController::GetLimitedTimeOfferPrice(offer), "<color=#d700d7>20 الماس</color>");
    offer.requiredCoins = 900;
    EXPECT_EQ(ShopController::GetLimitedTimeOfferPrice(offer), "<color=yellow>900 سکه</color> و <color=#d700d7>20 الماس</color>");
}

TEST(ShopRows, AJumpTargetHasNoRowHeight) {
    EXPECT_THROW(ShopScrollController::CellSize(ShopScrollerType::Gem), std::invalid_argument);
    EXPECT_FLOAT_EQ(ShopScrollController::CellSize(ShopScrollerType::Coin), 402.61f);
}

}  // namespace
