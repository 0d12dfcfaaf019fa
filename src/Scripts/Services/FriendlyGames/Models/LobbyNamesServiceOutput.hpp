#pragma once
// The player's registered lobby names, how many more may be registered, and the coin prices
// of registering and of changing one.

#include "Scripts/Domain/Enums/VerificationStatus.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::FriendlyGames::Models {

struct LobbyNameModel {
    bool editable = false;
    std::int32_t id = 0;  // what EditLobbyName and a new lobby take
    std::string name{};
    Domain::Enums::VerificationStatus status = Domain::Enums::VerificationStatus::Pending;
    std::int32_t level = 0;  // the lobby level of the name
    bool isTrustedActive = false;

    friend bool operator==(const LobbyNameModel&, const LobbyNameModel&) = default;
};

struct LobbyNamesServiceOutput {
    std::vector<LobbyNameModel> lobbyNames{};
    std::int32_t registrableCount = 0;
    std::int32_t addLobbyNameCoin = 0;
    std::int32_t editLobbyNameCoin = 0;
};

}  // namespace Mafia::Services::FriendlyGames::Models
