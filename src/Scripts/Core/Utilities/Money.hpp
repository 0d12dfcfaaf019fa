#pragma once
// An amount of an in-game currency (coins, gems, a gift balance): a whole number from 0 to
// Money::kMax, what a 32-bit balance holds. Every way to make or change one is bounded: a value
// outside the range becomes the nearer end, and the result says when it had to (`exact`), so
// the caller can log it. Nothing wraps.
//
//   const auto paid = Money::Of(account.coins()).Minus(price);   // 0 at the least
//   if (!paid.exact) log("...");
//   account.set_coins(paid.amount.value());
//
// A price is what the server names; one below zero is no price a player can pay, so PriceOf
// gives none for it and CanPay refuses it: such an item is never offered as buyable.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace Mafia::Core::Utilities {

struct BoundedMoney;

class Money {
public:
    static constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

    constexpr Money() = default;

    // The amount when it lies in [0, kMax]; else the nearer end, not exact.
    static constexpr BoundedMoney Of(std::int64_t value);

    constexpr std::int32_t value() const { return _value; }

    // The sum or the difference, held to [0, kMax].
    constexpr BoundedMoney Plus(Money other) const;
    constexpr BoundedMoney Minus(Money other) const;
    // Moved by a signed amount (an earning or, below zero, a spending), held to [0, kMax].
    constexpr BoundedMoney Add(std::int64_t amount) const;

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int32_t value) : _value(value) {}
    std::int32_t _value = 0;
};

// An amount and whether it is what was asked for (false: it stopped at an end of the range).
struct BoundedMoney {
    Money amount;
    bool exact = true;
};

constexpr BoundedMoney Money::Of(std::int64_t value) {
    if (value < 0) return {Money(0), false};
    if (value > kMax) return {Money(static_cast<std::int32_t>(kMax)), false};
    return {Money(static_cast<std::int32_t>(value)), true};
}

// Both sides lie in [0, 2^31 - 1], so their sum and difference never leave 64 bits.
constexpr BoundedMoney Money::Plus(Money other) const { return Of(std::int64_t{_value} + other._value); }
constexpr BoundedMoney Money::Minus(Money other) const { return Of(std::int64_t{_value} - other._value); }

constexpr BoundedMoney Money::Add(std::int64_t amount) const {
    // Held first to what any balance could move by, so the sum cannot overflow either.
    constexpr std::int64_t kReach = 2 * kMax;
    const std::int64_t step = amount < -kReach ? -kReach : amount > kReach ? kReach : amount;
    return Of(std::int64_t{_value} + step);
}

// The price the server names, when it is one a player can pay: none for no price and for one
// below zero; one above the range is the range's end (no balance reaches past it anyway).
constexpr std::optional<Money> PriceOf(std::optional<std::int64_t> price) {
    if (!price || *price < 0) return std::nullopt;
    return Money::Of(*price).amount;
}

// Whether a balance pays a price: the price is one (PriceOf) and at most the balance.
constexpr bool CanPay(std::int64_t balance, std::optional<std::int64_t> price) {
    const auto cost = PriceOf(price);
    return cost && balance >= 0 && Money::Of(balance).amount >= *cost;
}

}  // namespace Mafia::Core::Utilities
