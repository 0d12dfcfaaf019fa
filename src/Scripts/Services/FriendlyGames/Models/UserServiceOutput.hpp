#pragma once
// One person in a lobby: the owner, a player, a moderator or a ghost. Also the payload of the
// main hub's lobby-member messages, so the member names are its JSON keys.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/LobbyUserType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::FriendlyGames::Models {

struct UserServiceOutput {
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::string displayName{};
    std::int64_t id = 0;
    bool isReady = false;
    bool isSpeaking = false;  // on the lobby's voice
    Domain::Enums::LobbyUserType type = Domain::Enums::LobbyUserType::LobbyManager;
    std::optional<std::int32_t> moderatorPosition{};  // the position given to SetModerator; none for others
    // The viewing player's own marks; never set from the server.
    bool like = false;
    bool dislike = false;
};

BOOST_DESCRIBE_STRUCT(UserServiceOutput, (),
                      (avatarDetails, displayName, id, isReady, isSpeaking, type, moderatorPosition, like, dislike))

}  // namespace Mafia::Services::FriendlyGames::Models
