/*
 * Declares the service that carries out the friendly-game lobby operations, sitting between its
 * callers and the friendly-games web API. Each operation hands back a job and answers through the
 * callback it was given, so no result is returned directly. The operations share one call context
 * and the API object; the one thing kept between calls is the last lobby-name list, which also
 * supplies the prices of the two paid name operations. GetLobbyNames therefore has to succeed with
 * a list before those two can charge the account.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/WebApi/FriednlyGames/IFriendlyGamesApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::FriendlyGames {

class FriendlyGamesService final : public IFriendlyGamesService {
public:
    using Inject = engine::Inject<WebApi::FriednlyGames::IFriendlyGamesApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService>;
    // The parameters follow the order of the Inject list above, so a new dependency has to be
    // added at the same place in both.
    FriendlyGamesService(std::shared_ptr<WebApi::FriednlyGames::IFriendlyGamesApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                         std::shared_ptr<Account::IAccountService> account);

    engine::Job ChangeUserBanneStatus(std::int64_t userId, bool banned, Callback<> callback) override;
    engine::Job AddLobby(WebApi::FriednlyGames::Models::CreateLobbyApiInput input,
                         Callback<Models::LobbyDetailsServiceOutput> callback) override;
    engine::Job GetBannedUsers(Callback<std::vector<Models::BannedUserServiceOutput>> callback) override;
    engine::Job GetLobbies(Callback<std::vector<Models::LobbyServiceOutput>> callback) override;
    engine::Job GetLobbyDetails(Callback<Models::LobbyDetailsServiceOutput> callback) override;
    engine::Job GetLobbyLevels(std::string lobbyId, Callback<Models::LobbyLevelServiceOutput> callback) override;
    engine::Job JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                          Callback<Models::LobbyDetailsServiceOutput> callback) override;
    engine::Job KickFromLobby(std::int64_t userId, Callback<> callback) override;
    engine::Job LeaveLobby(Callback<> callback) override;
    engine::Job SetReadyState(bool isReady, Callback<> callback) override;
    engine::Job StartGame(Callback<> callback) override;
    engine::Job TransferOwnership(std::int64_t userId, Callback<> callback) override;
    engine::Job SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) override;
    engine::Job RemoveModerator(std::int64_t userId, Callback<> callback) override;
    engine::Job RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) override;
    // With a cached addLobbyNameCoin of 50, a success takes 50 coins from the account after the
    // callback has run, so the callback still sees the old balance.
    engine::Job AddLobbyName(std::string name, Callback<> callback) override;
    // The id comes from a LobbyNameModel of GetLobbyNames, the same reply that brings the price
    // charged here.
    engine::Job EditLobbyName(std::int32_t id, std::string name, Callback<> callback) override;
    engine::Job GetLobbyNames(Callback<Models::LobbyNamesServiceOutput> callback) override;

    // The last lobby-name list that arrived with a success; null before.
    std::shared_ptr<const Models::LobbyNamesServiceOutput> lobbyNamesData() const { return _lobbyNamesData; }

private:
    // The hooks of a priced name operation: after the callback of a success, the account pays
    // the price that `price` reads from the cached list.
    Infrastructure::ServiceCallHooks<> ChargeAfterSuccess(std::int32_t Models::LobbyNamesServiceOutput::*price);

    // Bundles the reachability checker and the response handler, so that they travel together as
    // one value into a call.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::FriednlyGames::IFriendlyGamesApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
    std::shared_ptr<Models::LobbyNamesServiceOutput> _lobbyNamesData;
};

}  // namespace Mafia::Services::FriendlyGames
