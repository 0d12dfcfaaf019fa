#pragma once
// The signed-in player's account as the game data carries it.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/Startup/Models/Gender.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Startup::Models {

struct AccountDetailsApiOutput {
    struct GroupModel {
        std::string title{};
        std::string badge{};  // {"iconId":..,"backgroundId":..} as text
        std::int64_t id = 0;

        BOOST_DESCRIBE_CLASS(GroupModel, (), (title, badge, id), (), ())
    };

    std::string notificationToken{};
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::vector<std::int32_t> avatarInventory{};
    std::vector<std::int32_t> frameInventory{};
    std::vector<std::int32_t> crownInventory{};
    // Balances are read in 64 bits so that one past the range of money still reads (and shows
    // as the range's end) rather than failing the whole reply.
    std::int64_t coins = 0;
    std::string displayName{};
    std::int64_t gems = 0;
    std::int64_t gemGift = 0;
    std::int64_t coinGift = 0;
    std::int32_t stickerCount = 0;
    std::optional<Services::Startup::Models::Gender> gender{};
    bool isTrusted = false;
    bool isModerator = false;
    bool rate = false;  // the account's `rated` flag
    std::int32_t level = 0;
    bool isProfileCompleted = false;
    std::int32_t renameAbilityCount = 0;
    std::int32_t score = 0;
    std::int32_t experience = 0;
    float musicVolume = 0.0f;
    float narratorVolume = 0.0f;
    std::string mobileNumber{};
    float soundEffectVolume = 0.0f;
    std::int32_t experienceCapacity = 0;
    std::int32_t newInboxMessageCount = 0;
    std::int64_t userId = 0;
    std::string uniqueCode{};
    bool isRulesAccepted = false;
    std::optional<Core::Time::DateTime> birthDate{};
    std::optional<Core::Time::DateTime> lobbyVipDate{};
    std::optional<GroupModel> group{};  // none when the player is in no group
    std::int32_t unclaimedAchivementCount = 0;
    std::optional<Core::Time::DateTime> nextValidVideoAdTime{};
};

BOOST_DESCRIBE_STRUCT(AccountDetailsApiOutput, (),
                      (notificationToken, avatarDetails, avatarInventory, frameInventory, crownInventory, coins,
                       displayName, gems, gemGift, coinGift, stickerCount, gender, isTrusted, isModerator, rate, level,
                       isProfileCompleted, renameAbilityCount, score, experience, musicVolume, narratorVolume,
                       mobileNumber, soundEffectVolume, experienceCapacity, newInboxMessageCount, userId, uniqueCode,
                       isRulesAccepted, birthDate, lobbyVipDate, group, unclaimedAchivementCount,
                       nextValidVideoAdTime))

}  // namespace Mafia::WebApi::Startup::Models
