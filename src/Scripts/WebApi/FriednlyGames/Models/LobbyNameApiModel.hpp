#pragma once
// One lobby name the player has registered.

#include "Scripts/Domain/Enums/VerificationStatus.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct LobbyNameApiModel {
    bool editable = false;
    std::int32_t id = 0;  // what a new lobby and a change of the name take
    std::string name{};
    Domain::Enums::VerificationStatus status = Domain::Enums::VerificationStatus::Pending;
    std::int32_t level = 0;
    bool isTrustedActive = false;
};

BOOST_DESCRIBE_STRUCT(LobbyNameApiModel, (), (editable, id, name, status, level, isTrustedActive))

}  // namespace Mafia::WebApi::FriednlyGames::Models
