#pragma once
// The lobby the player is in, with everyone in it. `RequiredUserCount` travels capitalised
// (reading matches it whatever the case of its first letter).

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/LobbyUserType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::FriednlyGames::Models {

struct LobbyDetailsApiOutput {
    // One member: the owner, a player, a moderator or a ghost.
    struct UserModel {
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        std::string displayName{};
        std::int64_t id = 0;
        Domain::Enums::LobbyUserType type = Domain::Enums::LobbyUserType::LobbyManager;
        bool isReady = false;
        bool isSpeaking = false;                          // in the lobby's voice room
        std::optional<std::int32_t> moderatorPosition{};  // none unless made moderator

        BOOST_DESCRIBE_CLASS(UserModel, (),
                             (avatarDetails, displayName, id, type, isReady, isSpeaking, moderatorPosition), (), ())
    };

    std::string id{};
    std::int32_t level = 0;
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::string title{};
    std::vector<UserModel> users{};
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};
    std::string customGameTitle{};
    std::int32_t RequiredUserCount = 0;
    bool isVip = false;
    std::int32_t skinId = 0;  // the lobby's logo
    std::int32_t currentMonthPlayedHours = 0;
    // Monthly hours the trusted state needs to be active; none for a lobby that is not trusted.
    std::optional<std::int32_t> requiredHoursToActivateTrusted{};
};

BOOST_DESCRIBE_STRUCT(LobbyDetailsApiOutput, (),
                      (id, level, setupType, title, users, customGameRoles, customGameTitle, RequiredUserCount, isVip,
                       skinId, currentMonthPlayedHours, requiredHoursToActivateTrusted))

}  // namespace Mafia::WebApi::FriednlyGames::Models
