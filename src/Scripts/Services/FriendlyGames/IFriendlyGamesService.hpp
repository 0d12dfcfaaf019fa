#pragma once
// Friendly-game lobbies before the game starts: the lobby list, the player's lobby, creating,
// joining (as a player or as a ghost), leaving and removing lobbies, the owner's moderation
// (kick, ban, moderators, hand-over, start), the ready mark, and the player's registered
// lobby names with their coin prices and a lobby's level ladder.
//
// Every operation returns a job that, once run, tests the internet, sends its request and
// calls the callback exactly once. The only cached state is the last lobby-name list (kept
// from a reply that succeeded with one, before the callback); the only change to the account
// is the coin price of a registered or changed name, taken after the callback from a reply
// that succeeded, at the price of the cached list (nothing is taken while no list is cached).

#include "Scripts/Services/FriendlyGames/Models/BannedUserServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyLevelServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyNamesServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/CreateLobbyApiInput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::FriendlyGames {

class IFriendlyGamesService {
public:
    template <class T = void>
    using Callback = Infrastructure::ServiceCallback<T>;

    virtual ~IFriendlyGamesService() = default;

    // Bans (banned true) or lifts the ban of (false) a user of the player's lobby.
    virtual engine::Job ChangeUserBanneStatus(std::int64_t userId, bool banned, Callback<> callback) = 0;
    // The input goes out as it is (none values left out of the body).
    virtual engine::Job AddLobby(WebApi::FriednlyGames::Models::CreateLobbyApiInput input,
                                 Callback<Models::LobbyDetailsServiceOutput> callback) = 0;
    virtual engine::Job GetBannedUsers(Callback<std::vector<Models::BannedUserServiceOutput>> callback) = 0;
    virtual engine::Job GetLobbies(Callback<std::vector<Models::LobbyServiceOutput>> callback) = 0;
    // The lobby the player is in.
    virtual engine::Job GetLobbyDetails(Callback<Models::LobbyDetailsServiceOutput> callback) = 0;
    virtual engine::Job GetLobbyLevels(std::string lobbyId, Callback<Models::LobbyLevelServiceOutput> callback) = 0;
    // A ghost joins unseen and passes no password (none is left out of the body).
    virtual engine::Job JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                                  Callback<Models::LobbyDetailsServiceOutput> callback) = 0;
    virtual engine::Job KickFromLobby(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job LeaveLobby(Callback<> callback) = 0;
    virtual engine::Job SetReadyState(bool isReady, Callback<> callback) = 0;
    virtual engine::Job StartGame(Callback<> callback) = 0;
    virtual engine::Job TransferOwnership(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) = 0;
    virtual engine::Job RemoveModerator(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) = 0;
    // After a success: coins lowered by the cached list's addLobbyNameCoin.
    virtual engine::Job AddLobbyName(std::string name, Callback<> callback) = 0;
    // After a success: coins lowered by the cached list's editLobbyNameCoin.
    virtual engine::Job EditLobbyName(std::int32_t id, std::string name, Callback<> callback) = 0;
    // A list that arrived with a success is cached before the callback (the same object).
    virtual engine::Job GetLobbyNames(Callback<Models::LobbyNamesServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::FriendlyGames
