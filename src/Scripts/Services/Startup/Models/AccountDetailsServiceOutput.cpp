/*
 * Implements the setters through which the player's state changes and its subscribers hear of it.
 * Each setter stores first and raises its event afterwards, mostly through one shared helper. The
 * balances pass through Money on the way in, and the Add methods compute a bounded sum and hand it
 * to the matching setter, so earning and spending raise the same events as a direct set. Events
 * run inside the setter call, before it returns.
 */
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

#include "Scripts/Core/Utilities/Money.hpp"

#include <utility>

namespace Mafia::Services::Startup::Models {

using Core::Utilities::BoundedMoney;
using Core::Utilities::Money;

namespace {
// Stores the value, then raises (old, new), whether it changed or not.
template <class T, class TEvent>
void StoreAndRaise(T& field, T value, const TEvent& changed) {
    // The old value is moved out as the new one goes in, so a subscriber that reads the getter
    // during the event already sees the new value.
    T old = std::exchange(field, std::move(value));
    changed.Invoke(std::move(old), field);
}
}  // namespace

void AccountDetailsServiceOutput::set_avatarDetails(const Core::Utilities::AvatarDetailsModel& value) {
    _avatarDetails = value;
    onAvatarChanged.Invoke(_avatarDetails);
}

void AccountDetailsServiceOutput::set_experience(std::int32_t value) {
    StoreAndRaise(_experience, value, onExperienceChanged);
}

void AccountDetailsServiceOutput::set_experienceCapacity(std::int32_t value) {
    // Shares its event with set_experience, so the arguments alone do not tell a subscriber which
    // of the two changed.
    StoreAndRaise(_experienceCapacity, value, onExperienceChanged);
}

void AccountDetailsServiceOutput::set_lobbyVipDate(const std::optional<Core::Time::DateTime>& value) {
    _lobbyVipDate = value;
    // Clearing the date is stored silently, as the event carries a date and there is none to pass.
    if (_lobbyVipDate) onVipChanged.Invoke(*_lobbyVipDate);
}

void AccountDetailsServiceOutput::set_coins(std::int32_t value) {
    // With 100 coins held, setting -20 stores 0 and raises (100, 0). Whether the value had to be
    // adjusted is not reported here, unlike in AddCoins.
    StoreAndRaise(_coins, Money::Of(value).amount.value(), onCoinsChanged);
}

void AccountDetailsServiceOutput::set_displayName(const std::string& value) {
    StoreAndRaise(_displayName, value, onDisplayNameChanged);
}

void AccountDetailsServiceOutput::set_gems(std::int32_t value) {
    StoreAndRaise(_gems, Money::Of(value).amount.value(), onGemsChanged);
}

void AccountDetailsServiceOutput::set_gemGift(std::int32_t value) {
    StoreAndRaise(_gemGift, Money::Of(value).amount.value(), onGemGiftChanged);
}

void AccountDetailsServiceOutput::set_coinGift(std::int32_t value) {
    StoreAndRaise(_coinGift, Money::Of(value).amount.value(), onCoinGiftChanged);
}

namespace {
// One balance moved by an amount through its setter, held to the range of money.
template <class Setter>
bool Move(std::int32_t balance, std::int64_t amount, Setter set) {
    // A balance of 30 moved by -50 becomes 0 with `exact` false. The setter is still called then,
    // so the event is raised even when the balance stopped at an end.
    const BoundedMoney moved = Money::Of(balance).amount.Add(amount);
    set(moved.amount.value());
    return moved.exact;
}
}  // namespace

bool AccountDetailsServiceOutput::AddCoins(std::int64_t amount) {
    return Move(_coins, amount, [this](std::int32_t v) { set_coins(v); });
}
bool AccountDetailsServiceOutput::AddGems(std::int64_t amount) {
    return Move(_gems, amount, [this](std::int32_t v) { set_gems(v); });
}
bool AccountDetailsServiceOutput::AddGemGift(std::int64_t amount) {
    return Move(_gemGift, amount, [this](std::int32_t v) { set_gemGift(v); });
}
bool AccountDetailsServiceOutput::AddCoinGift(std::int64_t amount) {
    return Move(_coinGift, amount, [this](std::int32_t v) { set_coinGift(v); });
}

void AccountDetailsServiceOutput::set_stickerCount(std::int32_t value) {
    StoreAndRaise(_stickerCount, value, onStickerCountChanged);
}

void AccountDetailsServiceOutput::set_rated(bool value) {
    _rated = value;
    onRatedChanged.Invoke(_rated);
}

void AccountDetailsServiceOutput::set_newInboxMessageCount(std::int32_t value) {
    // The test is needed because StoreAndRaise raises even for an equal value.
    if (value == _newInboxMessageCount) return;
    StoreAndRaise(_newInboxMessageCount, value, newInboxMessageCountChanged);
}

void AccountDetailsServiceOutput::set_level(std::int32_t value) { StoreAndRaise(_level, value, onLevelChanged); }

void AccountDetailsServiceOutput::set_score(std::int32_t value) { StoreAndRaise(_score, value, onScoreChanged); }

void AccountDetailsServiceOutput::set_hasGroup(bool value) {
    _hasGroup = value;
    onHasGroupChanged.Invoke(_hasGroup);
}

void AccountDetailsServiceOutput::set_unclaimedAchivementCount(std::int32_t value) {
    _unclaimedAchivementCount = value;
    onUnclaimedAchivementCountChanged.Invoke(_unclaimedAchivementCount);
}

}  // namespace Mafia::Services::Startup::Models
