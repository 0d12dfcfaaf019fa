/*
 * Declares the REST-backed form of the friendly-game interface. The calls and the Callback alias
 * come from the interface, the constructors from the REST area base, and the class adds no field.
 */
#pragma once

#include "Scripts/WebApi/FriednlyGames/IFriendlyGamesApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::FriednlyGames {

// Each call here overrides one in IFriendlyGamesApi, so a changed signature must change in both
// places or `override` stops the build.
class FriendlyGamesApi final : public IFriendlyGamesApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job BanUser(std::int64_t userId, Callback<> callback) override;
    engine::Job AddLobby(Models::CreateLobbyApiInput input, Callback<Models::LobbyDetailsApiOutput> callback) override;
    engine::Job GetBannedUsers(Callback<std::vector<Models::BannedUserApiOutput>> callback) override;
    engine::Job GetLobbies(Callback<std::vector<Models::LobbyApiOutput>> callback) override;
    engine::Job GetLobbyLevels(std::string lobbyId, Callback<Models::LobbyLevelApiOutput> callback) override;
    engine::Job GetLobbyDetails(Callback<Models::LobbyDetailsApiOutput> callback) override;
    // An empty string counts as a password that is present; pass std::nullopt for none.
    engine::Job JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                          Callback<Models::LobbyDetailsApiOutput> callback) override;
    engine::Job KickFromLobby(std::int64_t userId, Callback<> callback) override;
    engine::Job LeaveLobby(Callback<> callback) override;
    engine::Job SetReadyState(bool isReady, Callback<> callback) override;
    engine::Job StartGame(Callback<> callback) override;
    engine::Job UnBanUser(std::int64_t userId, Callback<> callback) override;
    engine::Job TransferOwnership(std::int64_t userId, Callback<> callback) override;
    // Both arguments are integers that convert implicitly, so a swapped pair still compiles:
    // SetModerator(2, 7) means user 2 at position 7.
    engine::Job SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) override;
    engine::Job RemoveModerator(std::int64_t userId, Callback<> callback) override;
    engine::Job RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) override;
    engine::Job AddLobbyName(std::string name, Callback<> callback) override;
    engine::Job EditLobbyName(std::int32_t id, std::string name, Callback<> callback) override;
    engine::Job GetLobbyNames(Callback<Models::LobbyNamesApiOutput> callback) override;
};

}  // namespace Mafia::WebApi::FriednlyGames
