// The observable account state: which setter raises which event, with what, and when.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Utilities::AvatarDetailsModel;
using Mafia::Services::Startup::Models::AccountDetailsServiceOutput;

using Account = AccountDetailsServiceOutput;
using IntEvent = engine::Event<std::int32_t, std::int32_t> Account::*;

// Checks the notification contract of the account object: what a setter stores, which event it
// raises and with which arguments. Integer members that behave alike are described by pointers to
// members in one table, and one test runs the same steps over each entry; members that differ have
// their own tests. Three kinds of behaviour are told apart: raised on every set, raised only for a
// changed value, and raised only when a date is present.
struct IntMember {
    const char* name;
    std::int32_t (Account::*get)() const;
    void (Account::*set)(std::int32_t);
    // The type admits only events with two int32 arguments, so events that carry a single value
    // cannot be listed here.
    IntEvent changed;
};

// The members whose event carries (old, new) and is raised on every set.
const std::vector<IntMember>& AlwaysRaisedPairs() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The last two entries name the same event, which works because each entry is tested on
    // an account of its own.
    static const std::vector<IntMember> members = {
        {"coins", &Account::coins, &Account::set_coins, &Account::onCoinsChanged},
        {"gems", &Account::gems, &Account::set_gems, &Account::onGemsChanged},
        {"gemGift", &Account::gemGift, &Account::set_gemGift, &Account::onGemGiftChanged},
        {"coinGift", &Account::coinGift, &Account::set_coinGift, &Account::onCoinGiftChanged},
        {"stickerCount", &Account::stickerCount, &Account::set_stickerCount, &Account::onStickerCountChanged},
        {"level", &Account::level, &Account::set_level, &Account::onLevelChanged},
        {"score", &Account::score, &Account::set_score, &Account::onScoreChanged},
        {"experience", &Account::experience, &Account::set_experience, &Account::onExperienceChanged},
        {"experienceCapacity", &Account::experienceCapacity, &Account::set_experienceCapacity,
         &Account::onExperienceChanged},
    };
    return members;
}

TEST(AccountDetails, PairEventsAreRaisedOnEverySetWithTheOldAndNewValueAlreadyStored) {
    for (const IntMember& m : AlwaysRaisedPairs()) {
        SCOPED_TRACE(m.name);
        // With a new account per entry the first old value is the default 0, and no handler from
        // an earlier entry is still attached.
        Account account;
        std::vector<std::pair<std::int32_t, std::int32_t>> seen;
        // Filled by calling the getter inside the handler, which shows whether the value is stored
        // before or after the event is raised.
        std::vector<std::int32_t> storedDuringEvent;
        (account.*m.changed).Subscribe([&](std::int32_t oldValue, std::int32_t newValue) {
            seen.emplace_back(oldValue, newValue);
            storedDuringEvent.push_back((account.*m.get)());
        });
        (account.*m.set)(40);
        (account.*m.set)(40);  // unchanged: raised all the same
        (account.*m.set)(7);
        EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 40}, {40, 40}, {40, 7}}));
        // The getter returned the new value each time, so a handler may read the account instead
        // of its arguments.
        EXPECT_EQ(storedDuringEvent, (std::vector<std::int32_t>{40, 40, 7}));
    }
}

TEST(AccountDetails, ExperienceAndItsCapacityShareOneEventEachWithItsOwnValues) {
    Account account;
    // Set before subscribing, so this event is not recorded. The value 120 would also expose a
    // mix-up: the first capacity event must be (0, 500), not (120, 500).
    account.set_experience(120);
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    account.onExperienceChanged.Subscribe([&](std::int32_t o, std::int32_t n) { seen.emplace_back(o, n); });
    account.set_experienceCapacity(500);
    account.set_experienceCapacity(650);
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 500}, {500, 650}}));
    EXPECT_EQ(account.experience(), 120);
}

TEST(AccountDetails, TheInboxCountRaisesOnlyWhenItChanges) {
    Account account;
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    account.newInboxMessageCountChanged.Subscribe([&](std::int32_t o, std::int32_t n) { seen.emplace_back(o, n); });
    // Equal to the starting count, so silent. Of the four calls, only 0 to 3 and 3 to 1 are
    // changes.
    account.set_newInboxMessageCount(0);
    account.set_newInboxMessageCount(3);
    account.set_newInboxMessageCount(3);
    account.set_newInboxMessageCount(1);
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}, {3, 1}}));
    EXPECT_EQ(account.newInboxMessageCount(), 1);
}

TEST(AccountDetails, SingleValueEventsAreRaisedOnEverySet) {
    Account account;
    // One list for all four events, so the order across them is checked as well as the number of
    // calls.
    std::vector<std::string> seen;
    account.onRatedChanged.Subscribe([&](bool v) { seen.push_back(std::string("rated ") + (v ? "1" : "0")); });
    account.onHasGroupChanged.Subscribe([&](bool v) { seen.push_back(std::string("group ") + (v ? "1" : "0")); });
    account.onUnclaimedAchivementCountChanged.Subscribe(
        [&](std::int32_t v) { seen.push_back("achievements " + std::to_string(v)); });
    account.onAvatarChanged.Subscribe([&](AvatarDetailsModel v) {
        // Compares the whole model, crown and frame included, since the recorded text has only the
        // avatar number.
        EXPECT_EQ(account.avatarDetails(), v);
        seen.push_back("avatar " + std::to_string(v.avatar));
    });
    account.set_rated(false);
    account.set_rated(false);
    account.set_hasGroup(false);
    account.set_unclaimedAchivementCount(0);
    account.set_unclaimedAchivementCount(0);
    account.set_avatarDetails({.avatar = 4, .crown = 0, .frame = 0});
    account.set_avatarDetails({.avatar = 4, .crown = 0, .frame = 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"rated 0", "rated 0", "group 0", "achievements 0", "achievements 0",
                                              "avatar 4", "avatar 4"}));
}

TEST(AccountDetails, TheDisplayNameEventCarriesOldAndNewNames) {
    Account account;
    std::vector<std::pair<std::string, std::string>> seen;
    account.onDisplayNameChanged.Subscribe([&](std::string o, std::string n) { seen.emplace_back(o, n); });
    account.set_displayName("علی");
    account.set_displayName("علی");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"", "علی"}, {"علی", "علی"}}));
}

TEST(AccountDetails, TheVipDateRaisesOnlyForADate) {
    Account account;
    std::vector<DateTime> seen;
    account.onVipChanged.Subscribe([&](DateTime d) { seen.push_back(d); });
    const DateTime date = DateTime::ParseIso("2027-01-05T18:30:00Z").value();
    account.set_lobbyVipDate(date);
    // Clearing the date is silent, so a subscriber cannot learn of it from this event and has to
    // read lobbyVipDate.
    account.set_lobbyVipDate(std::nullopt);
    EXPECT_FALSE(account.lobbyVipDate().has_value());  // stored, though nothing was raised
    account.set_lobbyVipDate(date);
    EXPECT_EQ(seen, (std::vector<DateTime>{date, date}));
}

TEST(AccountDetails, EveryHandlerIsCalledAndAnUnsubscribedOneIsNot) {
    Account account;
    int first = 0;
    int second = 0;
    const auto token = account.onCoinsChanged.Subscribe([&](std::int32_t, std::int32_t) { ++first; });
    // The second handler must survive the removal of the first: Unsubscribe takes away only the
    // handler its token stands for, so the counts end at 1 and 2.
    account.onCoinsChanged.Subscribe([&](std::int32_t, std::int32_t) { ++second; });
    account.set_coins(1);
    account.onCoinsChanged.Unsubscribe(token);
    account.set_coins(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
