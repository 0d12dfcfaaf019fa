#pragma once
// The friendly-game area of the REST interface: the lobbies in which players gather before a
// friendly game, their management by the owner, and the player's registered lobby names.
// Once the owner starts the game, the main realtime hub announces it; nothing here returns
// game state.

#include "Scripts/WebApi/FriednlyGames/Models/BannedUserApiOutput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/CreateLobbyApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/LobbyApiOutput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/LobbyDetailsApiOutput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/LobbyLevelApiOutput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/LobbyNamesApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::FriednlyGames {

class IFriendlyGamesApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IFriendlyGamesApi() = default;

    virtual engine::Job BanUser(std::int64_t userId, Callback<> callback) = 0;
    // The caller's input is sent whole.
    virtual engine::Job AddLobby(Models::CreateLobbyApiInput input,
                                 Callback<Models::LobbyDetailsApiOutput> callback) = 0;
    // The users banned from the player's lobby.
    virtual engine::Job GetBannedUsers(Callback<std::vector<Models::BannedUserApiOutput>> callback) = 0;
    virtual engine::Job GetLobbies(Callback<std::vector<Models::LobbyApiOutput>> callback) = 0;
    virtual engine::Job GetLobbyLevels(std::string lobbyId, Callback<Models::LobbyLevelApiOutput> callback) = 0;
    // The lobby the player is in (the server knows which).
    virtual engine::Job GetLobbyDetails(Callback<Models::LobbyDetailsApiOutput> callback) = 0;
    // No password for an open lobby and for a ghost.
    virtual engine::Job JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                                  Callback<Models::LobbyDetailsApiOutput> callback) = 0;
    virtual engine::Job KickFromLobby(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job LeaveLobby(Callback<> callback) = 0;
    virtual engine::Job SetReadyState(bool isReady, Callback<> callback) = 0;
    virtual engine::Job StartGame(Callback<> callback) = 0;
    virtual engine::Job UnBanUser(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job TransferOwnership(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) = 0;
    virtual engine::Job RemoveModerator(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) = 0;
    virtual engine::Job AddLobbyName(std::string name, Callback<> callback) = 0;
    virtual engine::Job EditLobbyName(std::int32_t id, std::string name, Callback<> callback) = 0;
    virtual engine::Job GetLobbyNames(Callback<Models::LobbyNamesApiOutput> callback) = 0;
};

}  // namespace Mafia::WebApi::FriednlyGames
