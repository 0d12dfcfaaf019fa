#pragma once
// The body of a new lobby, built whole by the caller. The four turn lengths travel with
// capitalised keys and are given for a VIP lobby only.

#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::FriednlyGames::Models {

struct CreateLobbyApiInput {
    std::optional<std::string> password{};  // none for a lobby without password
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::int32_t id = 0;                          // the player's registered lobby name that titles it
    std::int32_t skinId = 0;                      // the lobby's logo
    std::optional<std::int64_t> customSetupId{};  // a custom role setup, when one is chosen
    bool isVip = false;
    std::optional<std::int32_t> IntroductionTurnSeconds{};
    std::optional<std::int32_t> TurnSeconds{};
    std::optional<std::int32_t> DefendingSeconds{};
    std::optional<std::int32_t> ChallengeSeconds{};
};

BOOST_DESCRIBE_STRUCT(CreateLobbyApiInput, (),
                      (password, setupType, id, skinId, customSetupId, isVip, IntroductionTurnSeconds, TurnSeconds,
                       DefendingSeconds, ChallengeSeconds))

}  // namespace Mafia::WebApi::FriednlyGames::Models
