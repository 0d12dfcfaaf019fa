// Amounts of money at the ends of their range: nothing wraps, and every bounded result says so.

#include "Scripts/Core/Utilities/Money.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Mafia::Core::Utilities::CanPay;
using Mafia::Core::Utilities::Money;
using Mafia::Core::Utilities::PriceOf;
using Mafia::Services::Startup::Models::AccountDetailsServiceOutput;

// Held in 64 bits so that sums such as kMax + 1 are formed without overflow before Money sees
// them.
constexpr std::int64_t kMax = Money::kMax;
// Widened to 64 bits because its negation, 2147483648, does not fit in 32.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// Passed on as it is and never negated, since its positive counterpart does not fit in 64 bits.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(Money, MovesStopAtTheEndsOfTheRangeAndSaySo) {
    struct Case {
        const char* name;
        std::int64_t balance;
        std::int64_t move;
        std::int32_t after;
        bool exact;
    };
    // A result that lands exactly on an end is exact; one that had to be cut is not. Example:
    // 2147483000 + 1000 = 2147484000 is past the 32-bit maximum, so the balance stops at kMax and
    // exact is false.
    const std::vector<Case> cases = {
        {"an ordinary spend", 500, -200, 300, true},
        {"spending all of it", kMax, -kMax, 0, true},
        {"earning up to the top", kMax - 1, 1, static_cast<std::int32_t>(kMax), true},
        {"a negative rename price paid from almost the top", 2'147'483'000, 1000, static_cast<std::int32_t>(kMax), false},
        {"spending more than is held", 100, -200, 0, false},
        {"the lowest 32-bit price taken off", 0, -kInt32Min, static_cast<std::int32_t>(kMax), false},
        {"the ends of 64 bits", kMax, kInt64Max, static_cast<std::int32_t>(kMax), false},
        {"the ends of 64 bits, downwards", kMax, kInt64Min, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the flag of Add is looked at; the balances all lie within 0 to kMax, so Of has
        // nothing to cut.
        const auto moved = Money::Of(c.balance).amount.Add(c.move);
        EXPECT_EQ(moved.amount.value(), c.after);
        EXPECT_EQ(moved.exact, c.exact);
    }
    EXPECT_EQ(Money::Of(kMax).amount.Plus(Money::Of(kMax).amount).amount.value(), kMax);
    EXPECT_FALSE(Money::Of(kMax).amount.Plus(Money::Of(1).amount).exact);
    EXPECT_EQ(Money::Of(0).amount.Minus(Money::Of(kMax).amount).amount.value(), 0);
    // Made from outside the range: the nearer end.
    EXPECT_EQ(Money::Of(std::int64_t{1} << 40).amount.value(), kMax);
    EXPECT_FALSE(Money::Of(-5).exact);
    EXPECT_EQ(Money::Of(-5).amount.value(), 0);
}

TEST(Money, APriceBelowZeroOrAboveTheBalanceIsNotPayable) {
    struct Case {
        const char* name;
        std::int64_t balance;
        // Empty means there is no price, which is not payable, unlike a price of 0, which is.
        std::optional<std::int64_t> price;
        bool payable;
    };
    const std::vector<Case> cases = {
        {"a price the balance covers", 500, 200, true},
        {"the whole balance", kMax, kMax, true},
        {"free", 0, 0, true},
        {"one coin short", 199, 200, false},
        {"below zero", 2'147'483'000, -1000, false},
        {"the lowest 32-bit price", kMax, kInt32Min, false},
        {"no price", kMax, std::nullopt, false},
        {"past the range", kMax, kMax + 1, true},  // read as the range's end, which kMax pays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanPay(c.balance, c.price), c.payable);
    }
    // Unlike Money::Of, which turns -5 into 0, PriceOf gives no value below zero; otherwise a
    // negative price would pass as free.
    EXPECT_FALSE(PriceOf(-1).has_value());
    EXPECT_EQ(PriceOf(0)->value(), 0);
}

TEST(Money, TheAccountsBalancesNeverWrap) {
    AccountDetailsServiceOutput account;
    // Declared before the guard, so it is destroyed after the subscription whose callback holds a
    // reference to it.
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    auto guard = account.onCoinsChanged.SubscribeScoped([&](std::int32_t from, std::int32_t to) { changes.emplace_back(from, to); });
    account.set_coins(2'147'483'000);
    EXPECT_FALSE(account.AddCoins(1000));  // a price of -1000 taken off
    EXPECT_EQ(account.coins(), kMax);
    EXPECT_TRUE(account.AddCoins(-kMax));
    EXPECT_EQ(account.coins(), 0);
    // Nothing is left to take, so the balance stays 0 and the call reports false, yet it still
    // counts as a move in the event check below.
    EXPECT_FALSE(account.AddCoins(-1));
    EXPECT_EQ(account.coins(), 0);
    // A value below zero stored directly is 0.
    account.set_gems(-40);
    EXPECT_EQ(account.gems(), 0);
    EXPECT_FALSE(account.AddGems(kInt32Min));
    EXPECT_EQ(account.gems(), 0);
    EXPECT_FALSE(account.AddGemGift(-kInt32Min));
    EXPECT_EQ(account.gemGift(), kMax);
    EXPECT_FALSE(account.AddCoinGift(-1));
    EXPECT_EQ(account.coinGift(), 0);
    // The four are set_coins and the three AddCoins calls, the last going from 0 to 0; gem and
    // gift changes add none. ASSERT guards the index below.
    ASSERT_EQ(changes.size(), 4U) << "every move raises its change event once";
    EXPECT_EQ(changes[1], (std::pair<std::int32_t, std::int32_t>{2'147'483'000, static_cast<std::int32_t>(kMax)}));
}

}  // namespace
