#pragma once
// The observable state of the signed-in player, one object for the whole run: the start-up
// service creates it on the first game-data reply and updates it in place on every later one;
// the account service serves the same object as its `data`.
//
// Members without behaviour are plain public fields. Members with a change event have a
// getter named as the member and a setter set_<name>(value) that stores the value first and
// then raises the event. Unless noted, the event is raised on every set, even when the new
// value equals the old one:
//   avatarDetails        onAvatarChanged(new)
//   experience           onExperienceChanged(old, new)
//   experienceCapacity   onExperienceChanged(old capacity, new capacity)
//   lobbyVipDate         onVipChanged(date), only when the new value is not null
//   coins                onCoinsChanged(old, new)
//   displayName          onDisplayNameChanged(old, new)
//   gems                 onGemsChanged(old, new)
//   gemGift              onGemGiftChanged(old, new)
//   coinGift             onCoinGiftChanged(old, new)
//   stickerCount         onStickerCountChanged(old, new)
//   rated                onRatedChanged(new)
//   newInboxMessageCount newInboxMessageCountChanged(old, new); an unchanged value does nothing
//   level                onLevelChanged(old, new)
//   score                onScoreChanged(old, new)
//   hasGroup             onHasGroupChanged(new)
//   unclaimedAchivementCount onUnclaimedAchivementCountChanged(new)
//
// The balances (coins, gems and the two gift balances) are amounts of money
// (Core/Utilities/Money.hpp): a setter stores a value below zero as 0, and Add... moves a
// balance by a signed amount without ever wrapping, stopping at 0 or at Money::kMax; it
// returns false when it had to stop there (the caller logs it).
//
// Neither copied nor moved, so subscribers stay attached to the one object.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/Services/Startup/Models/Gender.hpp"

#include "engine/Event.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Startup::Models {

class AccountDetailsServiceOutput {
public:
    // The player's group.
    struct GroupModel {
        std::int64_t id = 0;
        std::string title;
        Badge::BadgeModel badge;

        friend bool operator==(const GroupModel&, const GroupModel&) = default;
    };

    AccountDetailsServiceOutput() = default;
    AccountDetailsServiceOutput(const AccountDetailsServiceOutput&) = delete;
    AccountDetailsServiceOutput& operator=(const AccountDetailsServiceOutput&) = delete;

    const Core::Utilities::AvatarDetailsModel& avatarDetails() const { return _avatarDetails; }
    void set_avatarDetails(const Core::Utilities::AvatarDetailsModel& value);
    // The look changed in place, announcing nothing (the profile completion writes the avatar so).
    Core::Utilities::AvatarDetailsModel& avatarDetailsInPlace() { return _avatarDetails; }

    float soundEffectVolume = 0.0f;
    float narratorVolume = 0.0f;
    float musicVolume = 0.0f;

    std::int32_t experience() const { return _experience; }
    void set_experience(std::int32_t value);
    std::int32_t experienceCapacity() const { return _experienceCapacity; }
    void set_experienceCapacity(std::int32_t value);

    std::vector<std::int32_t> avatarInventory;
    std::vector<std::int32_t> frameInventory;
    std::vector<std::int32_t> crownInventory;
    std::optional<Core::Time::DateTime> birthDate;

    const std::optional<Core::Time::DateTime>& lobbyVipDate() const { return _lobbyVipDate; }
    void set_lobbyVipDate(const std::optional<Core::Time::DateTime>& value);

    std::int32_t coins() const { return _coins; }
    void set_coins(std::int32_t value);
    const std::string& displayName() const { return _displayName; }
    void set_displayName(const std::string& value);
    std::int32_t gems() const { return _gems; }
    void set_gems(std::int32_t value);
    std::int32_t gemGift() const { return _gemGift; }
    void set_gemGift(std::int32_t value);
    std::int32_t coinGift() const { return _coinGift; }
    void set_coinGift(std::int32_t value);
    // A balance earned (amount above zero) or spent (below): false when it stopped at an end.
    bool AddCoins(std::int64_t amount);
    bool AddGems(std::int64_t amount);
    bool AddGemGift(std::int64_t amount);
    bool AddCoinGift(std::int64_t amount);
    std::int32_t stickerCount() const { return _stickerCount; }
    void set_stickerCount(std::int32_t value);

    std::optional<Gender> gender;
    bool isTrusted = false;
    bool isModerator = false;

    bool rated() const { return _rated; }
    void set_rated(bool value);
    std::int32_t newInboxMessageCount() const { return _newInboxMessageCount; }
    void set_newInboxMessageCount(std::int32_t value);
    std::int32_t level() const { return _level; }
    void set_level(std::int32_t value);

    bool isProfileCompleted = false;
    bool isRulesAccepted = false;
    std::int32_t renameAbilityCount = 0;

    std::int32_t score() const { return _score; }
    void set_score(std::int32_t value);

    std::int64_t userId = 0;
    std::string uniqueCode;

    bool hasGroup() const { return _hasGroup; }
    void set_hasGroup(bool value);

    std::string notificationToken;
    std::string mobileNumber;

    std::int32_t unclaimedAchivementCount() const { return _unclaimedAchivementCount; }
    void set_unclaimedAchivementCount(std::int32_t value);

    std::optional<GroupModel> group;
    std::optional<Core::Time::DateTime> nextValidVideoAdTime;

    engine::Event<Core::Utilities::AvatarDetailsModel> onAvatarChanged;
    engine::Event<std::int32_t, std::int32_t> onExperienceChanged;
    engine::Event<Core::Time::DateTime> onVipChanged;
    engine::Event<std::int32_t, std::int32_t> onCoinsChanged;
    engine::Event<std::string, std::string> onDisplayNameChanged;
    engine::Event<std::int32_t, std::int32_t> onGemsChanged;
    engine::Event<std::int32_t, std::int32_t> onGemGiftChanged;
    engine::Event<std::int32_t, std::int32_t> onCoinGiftChanged;
    engine::Event<std::int32_t, std::int32_t> onStickerCountChanged;
    engine::Event<bool> onRatedChanged;
    engine::Event<std::int32_t, std::int32_t> newInboxMessageCountChanged;
    engine::Event<std::int32_t, std::int32_t> onLevelChanged;
    engine::Event<std::int32_t, std::int32_t> onScoreChanged;
    engine::Event<bool> onHasGroupChanged;
    engine::Event<std::int32_t> onUnclaimedAchivementCountChanged;

private:
    Core::Utilities::AvatarDetailsModel _avatarDetails;
    std::int32_t _experience = 0;
    std::int32_t _experienceCapacity = 0;
    std::optional<Core::Time::DateTime> _lobbyVipDate;
    std::int32_t _coins = 0;
    std::string _displayName;
    std::int32_t _gems = 0;
    std::int32_t _gemGift = 0;
    std::int32_t _coinGift = 0;
    std::int32_t _stickerCount = 0;
    bool _rated = false;
    std::int32_t _newInboxMessageCount = 0;
    std::int32_t _level = 0;
    std::int32_t _score = 0;
    bool _hasGroup = false;
    std::int32_t _unclaimedAchivementCount = 0;
};

}  // namespace Mafia::Services::Startup::Models
