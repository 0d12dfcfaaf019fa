/*
 * Carries lobby requests to the web API and brings the answers back as the service's own models. A
 * method packs its arguments into a lambda that starts the API call, and ServiceCall::Run gets
 * that lambda with _call, a Map function when there is output, and the caller's callback. The
 * requests share no state here except for lobby names: GetLobbyNames caches the last good list,
 * and AddLobbyName and EditLobbyName use its prices to lower the local coin balance. Their order
 * therefore matters, as no coins are taken locally while no list is cached.
 */
#include "Scripts/Services/FriendlyGames/FriendlyGamesService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::FriendlyGames {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceResponse;
using Core::Extensions::ListExtentions;
using ReplyHandler = ServiceCall::ReplyHandler<>;
namespace api = WebApi::FriednlyGames::Models;

namespace {

// Shared by AddLobby, GetLobbyDetails and JoinLobby, so a change here reaches the callers of all
// three.
Models::LobbyDetailsServiceOutput MapDetails(const api::LobbyDetailsApiOutput& from) {
    // Designated initialisers have to keep the declaration order of the output type, and a field
    // left out takes its default without an error. The users are filled in separately below.
    Models::LobbyDetailsServiceOutput to{.id = from.id,
                                         .level = from.level,
                                         .setupType = from.setupType,
                                         .title = from.title,
                                         .customGameRoles = from.customGameRoles,
                                         .customGameTitle = from.customGameTitle,
                                         .requiredUserCount = from.RequiredUserCount,
                                         .isVip = from.isVip,
                                         .skinId = from.skinId,
                                         .currentMonthPlayedHours = from.currentMonthPlayedHours,
                                         .requiredHoursToActivateTrusted = from.requiredHoursToActivateTrusted};
    // Users are copied field by field because the API's nested UserModel and the service's
    // UserServiceOutput are separate types.
    to.users = ListExtentions::Select(from.users, [](const api::LobbyDetailsApiOutput::UserModel& user) {
        return Models::UserServiceOutput{.avatarDetails = user.avatarDetails,
                                         .displayName = user.displayName,
                                         .id = user.id,
                                         .isReady = user.isReady,
                                         .isSpeaking = user.isSpeaking,
                                         .type = user.type,
                                         .moderatorPosition = user.moderatorPosition};
    });
    return to;
}

// Maps the short form used for lists, which carries user and moderator counts where MapDetails
// carries the users themselves.
std::vector<Models::LobbyServiceOutput> MapLobbies(const std::vector<api::LobbyApiOutput>& from) {
    return ListExtentions::Select(from, [](const api::LobbyApiOutput& lobby) {
        return Models::LobbyServiceOutput{.creatorDisplayName = lobby.creatorDisplayName,
                                          .hasPassword = lobby.hasPassword,
                                          .id = lobby.id,
                                          .requiredUserCount = lobby.requiredUserCount,
                                          .setupType = lobby.setupType,
                                          .title = lobby.title,
                                          .userCount = lobby.userCount,
                                          .moderatorCount = lobby.moderatorCount,
                                          .level = lobby.level,
                                          .customGameRoles = lobby.customGameRoles,
                                          .customGameTitle = lobby.customGameTitle,
                                          .isVip = lobby.isVip};
    });
}

std::vector<Models::BannedUserServiceOutput> MapBanned(const std::vector<api::BannedUserApiOutput>& from) {
    return ListExtentions::Select(from, [](const api::BannedUserApiOutput& user) {
        return Models::BannedUserServiceOutput{.displayName = user.displayName, .id = user.id};
    });
}

Models::LobbyLevelServiceOutput MapLevels(const api::LobbyLevelApiOutput& from) {
    return {.playedHours = from.playedHours,
            .levels = ListExtentions::Select(from.levels, [](const api::LobbyLevelApiOutput::LevelModel& level) {
                return Models::LevelModel{.level = level.level, .maxHours = level.maxHours};
            })};
}

// Besides the names, this carries over the two coin prices that ChargeAfterSuccess later reads
// from the cached copy; losing either here would make that charge use the field's default.
Models::LobbyNamesServiceOutput MapNames(const api::LobbyNamesApiOutput& from) {
    return {.lobbyNames = ListExtentions::Select(from.lobbyNames,
                                                 [](const api::LobbyNameApiModel& name) {
                                                     return Models::LobbyNameModel{.editable = name.editable,
                                                                                   .id = name.id,
                                                                                   .name = name.name,
                                                                                   .status = name.status,
                                                                                   .level = name.level,
                                                                                   .isTrustedActive =
                                                                                       name.isTrustedActive};
                                                 }),
            .registrableCount = from.registrableCount,
            .addLobbyNameCoin = from.addLobbyNameCoin,
            .editLobbyNameCoin = from.editLobbyNameCoin};
}

}  // namespace

FriendlyGamesService::FriendlyGamesService(std::shared_ptr<WebApi::FriednlyGames::IFriendlyGamesApi> api,
                                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                                           std::shared_ptr<Account::IAccountService> account)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _account(std::move(account)) {
    // The parameters have been moved from by now and are null, so the test reads the members.
    // Throwing here lets the request lambdas call through _api, and the charge through _account,
    // without null checks of their own.
    if (!_api || !_call.reachability || !_call.responses || !_account) {
        throw std::invalid_argument("FriendlyGamesService");
    }
}

// Serves both directions: true sends BanUser and false sends UnBanUser for the same id. The lambda
// copies the API pointer rather than this, so the API object stays alive as long as the lambda
// does.
engine::Job FriendlyGamesService::ChangeUserBanneStatus(std::int64_t userId, bool banned, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, userId, banned](ReplyHandler reply) {
            return banned ? api->BanUser(userId, std::move(reply)) : api->UnBanUser(userId, std::move(reply));
        },
        std::move(callback));
}

// The input is moved into the lambda but passed to the API from there without another move, so the
// lambda still holds it whole if it is run again.
engine::Job FriendlyGamesService::AddLobby(api::CreateLobbyApiInput input,
                                           Callback<Models::LobbyDetailsServiceOutput> callback) {
    // The first type is what the callback receives and the second what the API replies with;
    // MapDetails is the step between them. The other calls with output follow the same pattern.
    return ServiceCall::Run<Models::LobbyDetailsServiceOutput, api::LobbyDetailsApiOutput>(
        _call, [api = _api, input = std::move(input)](auto reply) { return api->AddLobby(input, std::move(reply)); },
        MapDetails, std::move(callback));
}

// The list is not kept here, so after ChangeUserBanneStatus a caller has to ask again for a fresh
// one.
engine::Job FriendlyGamesService::GetBannedUsers(Callback<std::vector<Models::BannedUserServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::BannedUserServiceOutput>, std::vector<api::BannedUserApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetBannedUsers(std::move(reply)); }, MapBanned,
        std::move(callback));
}

engine::Job FriendlyGamesService::GetLobbies(Callback<std::vector<Models::LobbyServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::LobbyServiceOutput>, std::vector<api::LobbyApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetLobbies(std::move(reply)); }, MapLobbies,
        std::move(callback));
}

// Unlike GetLobbyLevels, this passes no lobby id, so which lobby is meant is left to the API.
engine::Job FriendlyGamesService::GetLobbyDetails(Callback<Models::LobbyDetailsServiceOutput> callback) {
    return ServiceCall::Run<Models::LobbyDetailsServiceOutput, api::LobbyDetailsApiOutput>(
        _call, [api = _api](auto reply) { return api->GetLobbyDetails(std::move(reply)); }, MapDetails,
        std::move(callback));
}

engine::Job FriendlyGamesService::GetLobbyLevels(std::string lobbyId,
                                                 Callback<Models::LobbyLevelServiceOutput> callback) {
    return ServiceCall::Run<Models::LobbyLevelServiceOutput, api::LobbyLevelApiOutput>(
        _call,
        [api = _api, lobbyId = std::move(lobbyId)](auto reply) { return api->GetLobbyLevels(lobbyId, std::move(reply)); },
        MapLevels, std::move(callback));
}

// An absent password stays an empty optional up to the API call, distinct from an empty string.
// The output type is the one GetLobbyDetails gives, so a successful join can bring the details
// without a second request.
engine::Job FriendlyGamesService::JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                                            Callback<Models::LobbyDetailsServiceOutput> callback) {
    return ServiceCall::Run<Models::LobbyDetailsServiceOutput, api::LobbyDetailsApiOutput>(
        _call,
        [api = _api, id = std::move(id), isGhost, password = std::move(password)](auto reply) {
            return api->JoinLobby(id, isGhost, password, std::move(reply));
        },
        MapDetails, std::move(callback));
}

engine::Job FriendlyGamesService::KickFromLobby(std::int64_t userId, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, userId](ReplyHandler reply) { return api->KickFromLobby(userId, std::move(reply)); },
        std::move(callback));
}

engine::Job FriendlyGamesService::LeaveLobby(Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->LeaveLobby(std::move(reply)); }, std::move(callback));
}

// Sends the wanted state rather than a toggle, so repeating the call with the same value asks for
// the same result.
engine::Job FriendlyGamesService::SetReadyState(bool isReady, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, isReady](ReplyHandler reply) { return api->SetReadyState(isReady, std::move(reply)); },
        std::move(callback));
}

engine::Job FriendlyGamesService::StartGame(Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->StartGame(std::move(reply)); }, std::move(callback));
}

// Like KickFromLobby, this names the user but not the lobby.
engine::Job FriendlyGamesService::TransferOwnership(std::int64_t userId, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, userId](ReplyHandler reply) { return api->TransferOwnership(userId, std::move(reply)); },
        std::move(callback));
}

// The position is sent exactly as given, with no range applied here; RemoveModerator needs the
// user id alone.
engine::Job FriendlyGamesService::SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, userId, position](ReplyHandler reply) {
            return api->SetModerator(userId, position, std::move(reply));
        },
        std::move(callback));
}

engine::Job FriendlyGamesService::RemoveModerator(std::int64_t userId, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, userId](ReplyHandler reply) { return api->RemoveModerator(userId, std::move(reply)); },
        std::move(callback));
}

// Unlike LeaveLobby, this names the lobby and gives a reason. The lambda owns both strings, so
// they do not depend on the caller's copies.
engine::Job FriendlyGamesService::RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, lobbyId = std::move(lobbyId), reason = std::move(reason)](ReplyHandler reply) {
            return api->RemoveLobby(lobbyId, reason, std::move(reply));
        },
        std::move(callback));
}

// The price is the cached list's, read when the reply arrives. Without a cached list there
// is no known price: nothing is taken, rather than a made-up one (the server has charged the
// true price, which the next game data brings).
Infrastructure::ServiceCallHooks<> FriendlyGamesService::ChargeAfterSuccess(
    std::int32_t Models::LobbyNamesServiceOutput::*price) {
    // The member pointer picks the price, so one hook serves both adding and editing. The hook
    // holds this, unlike the request lambdas, so the service has to be alive when it runs.
    return {.afterCallback = [this, price](const ServiceResponse<>& response) {
        if (!response.isSucceeded || !_lobbyNamesData) return;
        // The local shared pointer keeps the account data alive during the change. Null data means
        // there is no local balance to lower.
        const std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> account = _account->data();
        if (!account) return;
        // Widened to 64 bits before the sign changes, so the negation cannot overflow the 32-bit
        // price. A price of 50 adds -50 coins.
        account->AddCoins(-std::int64_t{(*_lobbyNamesData).*price});
    }};
}

// If GetLobbyNames replaces the cached list while this request is out and the price goes from 50
// to 80, 80 coins are taken. The cached names are not touched here, so the new name has to come
// from a later GetLobbyNames.
engine::Job FriendlyGamesService::AddLobbyName(std::string name, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, name = std::move(name)](ReplyHandler reply) { return api->AddLobbyName(name, std::move(reply)); },
        std::move(callback), ChargeAfterSuccess(&Models::LobbyNamesServiceOutput::addLobbyNameCoin));
}

// Charges the edit price, not the add price. Both are 32-bit members of the same type, so swapping
// the two member pointers would still compile.
engine::Job FriendlyGamesService::EditLobbyName(std::int32_t id, std::string name, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, id, name = std::move(name)](ReplyHandler reply) {
            return api->EditLobbyName(id, name, std::move(reply));
        },
        std::move(callback), ChargeAfterSuccess(&Models::LobbyNamesServiceOutput::editLobbyNameCoin));
}

engine::Job FriendlyGamesService::GetLobbyNames(Callback<Models::LobbyNamesServiceOutput> callback) {
    return ServiceCall::Run<Models::LobbyNamesServiceOutput, api::LobbyNamesApiOutput>(
        _call, [api = _api](auto reply) { return api->GetLobbyNames(std::move(reply)); }, MapNames,
        std::move(callback),
        {.beforeCallback = [this](const ServiceResponse<Models::LobbyNamesServiceOutput>& response) {
            // A failed or empty reply leaves the earlier list in place, so its prices remain in
            // use for later charges.
            if (!response.isSucceeded || !response.output) return;
            // A new object replaces the old one instead of being written over it, so a holder of
            // the earlier pointer keeps an unchanged list.
            _lobbyNamesData = std::make_shared<Models::LobbyNamesServiceOutput>(*response.output);
        }});
}

}  // namespace Mafia::Services::FriendlyGames
