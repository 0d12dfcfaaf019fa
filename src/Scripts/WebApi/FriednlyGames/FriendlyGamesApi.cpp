/*
 * Maps each friendly-game call to one REST operation on the inherited `_transport`. Calls that
 * change something go as a POST with a model body, or through PostText when there is no model to
 * fill; reads go as a GET, with `{}` where there is no parameter. The explicit template argument
 * names the payload the callback receives and is left out where the callback takes none. Nothing
 * is kept here between calls: the callback is moved on and the Job is returned.
 */
#include "Scripts/WebApi/FriednlyGames/FriendlyGamesApi.hpp"

#include "Scripts/WebApi/FriednlyGames/Models/AddLobbyNameApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/EditeLobbyNameApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/JoinLobbyApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/KickApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/RemoveLobbyApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/RemoveModeratorApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/SetModeratorApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/SetReadyApiInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/ToggleBanneUserApiIInput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/TransferOwnershipApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::FriednlyGames {

using Infrastructure::RestOperation;
using namespace Models;

// Shares its body model with UnBanUser, so the path alone tells a ban from an unban, and a change
// to the model reaches both.
engine::Job FriendlyGamesApi::BanUser(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/BanUser", ToggleBanneUserApiIInput{.userId = userId},
                               std::move(callback));
}

// The body comes ready-made from the caller and is not checked here: a field left alone keeps its
// default, such as `id` 0 or the Commando setup.
engine::Job FriendlyGamesApi::AddLobby(CreateLobbyApiInput input, Callback<LobbyDetailsApiOutput> callback) {
    return RestOperation::Post<LobbyDetailsApiOutput>(_transport, "FriendlyGames/AddLobby", std::move(input),
                                                      std::move(callback));
}

engine::Job FriendlyGamesApi::GetBannedUsers(Callback<std::vector<BannedUserApiOutput>> callback) {
    return RestOperation::Get<std::vector<BannedUserApiOutput>>(_transport, "FriendlyGames/GetBannedUsers", {},
                                                                std::move(callback));
}

engine::Job FriendlyGamesApi::GetLobbies(Callback<std::vector<LobbyApiOutput>> callback) {
    return RestOperation::Get<std::vector<LobbyApiOutput>>(_transport, "FriendlyGames/GetLobbies", {},
                                                           std::move(callback));
}

// The braces hold the parameter's name first and its value second. The name is a plain string, so
// the compiler cannot notice a misspelling.
engine::Job FriendlyGamesApi::GetLobbyLevels(std::string lobbyId, Callback<LobbyLevelApiOutput> callback) {
    return RestOperation::Get<LobbyLevelApiOutput>(_transport, "FriendlyGames/GetLobbyLevels",
                                                   {"lobbyId", std::move(lobbyId)}, std::move(callback));
}

// Takes no lobby id, unlike GetLobbyLevels. The payload type is the one AddLobby and JoinLobby
// also deliver, so one handler can serve all three.
engine::Job FriendlyGamesApi::GetLobbyDetails(Callback<LobbyDetailsApiOutput> callback) {
    return RestOperation::Get<LobbyDetailsApiOutput>(_transport, "FriendlyGames/GetLobbyDetails", {},
                                                     std::move(callback));
}

engine::Job FriendlyGamesApi::JoinLobby(std::string id, bool isGhost, std::optional<std::string> password,
                                        Callback<LobbyDetailsApiOutput> callback) {
    // The initialisers follow the member order of JoinLobbyApiInput, not the parameter order,
    // because C++20 rejects designators out of declaration order. Joining "ab" as a ghost without
    // a password gives asGhost true, id "ab" and an absent password, not an empty text.
    return RestOperation::Post<LobbyDetailsApiOutput>(
        _transport, "FriendlyGames/JoinLobby",
        JoinLobbyApiInput{.asGhost = isGhost, .id = std::move(id), .password = std::move(password)},
        std::move(callback));
}

engine::Job FriendlyGamesApi::KickFromLobby(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/KickFromLobby", KickApiInput{.userId = userId},
                               std::move(callback));
}

// There is no argument to send, so the constant NoModelBody takes the place of a model; a new
// string is built from it for each call.
engine::Job FriendlyGamesApi::LeaveLobby(Callback<> callback) {
    return RestOperation::PostText(_transport, "FriendlyGames/LeaveLobby", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

// Sends the wanted state rather than a toggle, so repeating the call with the same value repeats
// the same body.
engine::Job FriendlyGamesApi::SetReadyState(bool isReady, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/SetReadyState", SetReadyApiInput{.isReady = isReady},
                               std::move(callback));
}

engine::Job FriendlyGamesApi::StartGame(Callback<> callback) {
    return RestOperation::PostText(_transport, "FriendlyGames/StartGame", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

engine::Job FriendlyGamesApi::UnBanUser(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/UnBanUser", ToggleBanneUserApiIInput{.userId = userId},
                               std::move(callback));
}

engine::Job FriendlyGamesApi::TransferOwnership(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/TransferOwnership",
                               TransferOwnershipApiInput{.userId = userId}, std::move(callback));
}

// Position comes first in the model but second in the parameters: user 7 at position 2 becomes
// position 2, userId 7. The position's range is not checked here.
engine::Job FriendlyGamesApi::SetModerator(std::int64_t userId, std::int32_t position, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/SetModerator",
                               SetModeratorApiInput{.position = position, .userId = userId}, std::move(callback));
}

engine::Job FriendlyGamesApi::RemoveModerator(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/RemoveModerator", RemoveModeratorApiInput{.userId = userId},
                               std::move(callback));
}

// Both texts are moved into the body without a check, so an empty reason is passed on as an empty
// text.
engine::Job FriendlyGamesApi::RemoveLobby(std::string lobbyId, std::string reason, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/RemoveLobby",
                               RemoveLobbyApiInput{.lobbyId = std::move(lobbyId), .reason = std::move(reason)},
                               std::move(callback));
}

engine::Job FriendlyGamesApi::AddLobbyName(std::string name, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/AddLobbyName", AddLobbyNameApiInput{.name = std::move(name)},
                               std::move(callback));
}

// The number is the `id` of a LobbyNameApiModel from GetLobbyNames, not the text id that names a
// lobby in JoinLobby or RemoveLobby.
engine::Job FriendlyGamesApi::EditLobbyName(std::int32_t id, std::string name, Callback<> callback) {
    return RestOperation::Post(_transport, "FriendlyGames/EditLobbyName",
                               EditeLobbyNameApiInput{.id = id, .name = std::move(name)}, std::move(callback));
}

engine::Job FriendlyGamesApi::GetLobbyNames(Callback<LobbyNamesApiOutput> callback) {
    return RestOperation::Get<LobbyNamesApiOutput>(_transport, "FriendlyGames/GetLobbyNames", {}, std::move(callback));
}

}  // namespace Mafia::WebApi::FriednlyGames
