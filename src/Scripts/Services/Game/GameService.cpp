/*
 * Fetches games, game histories and live games from the web API and turns the replies into the
 * service's own models. Each public method only pairs an API request with a mapping and passes
 * both, with the callback, to ServiceCall, which returns the job. Histories go through
 * FetchHistory, which always yields an output; running games go through FetchSnapshot, which also
 * stores the converted model in the service. The stored models are the only state, and they change
 * here only after a success that really brought a snapshot.
 */
#include "Scripts/Services/Game/GameService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Game {

using Core::Extensions::ListExtentions;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallContext;
using Infrastructure::ServiceResponse;
using ReplyHandler = ServiceCall::ReplyHandler<>;
namespace api = WebApi::Games::Models;

namespace {

// The fields every mode's history row shares, the score items in the reply's order.
template <class TTo, class TFrom>
TTo MapPlayerFields(const TFrom& from) {
    using Point = typename decltype(TTo::points)::value_type;
    // The target type is named by the caller because it can't be deduced from the argument. Fields
    // that only some modes have are added by the MapPlayer overloads, so a field read here must
    // exist in the row of all three modes.
    TTo to;
    to.coinReward = from.coinReward;
    to.displayName = from.displayName;
    to.id = from.id;
    to.number = from.number;
    to.avatarDetails = from.avatarDetails;
    to.role = from.role;
    to.score = from.score;
    // Point is the item type of the target's own list, so each mode gets its own type. The braces
    // fill it by position: type has to come first and value second.
    to.points = ListExtentions::Select(from.points, [](const auto& point) { return Point{point.type, point.value}; });
    return to;
}

// MapHistory calls MapPlayer by name alone, and the type of the reply's player picks the overload.
// A new mode therefore needs its own overload before its history can be mapped.
Models::RolePlayingGameHistoryServiceOutput::PlayerModel MapPlayer(
    const api::GetRolePlayingGameHistoryApiOutput::PlayerModel& from) {
    auto to = MapPlayerFields<Models::RolePlayingGameHistoryServiceOutput::PlayerModel>(from);
    to.traded = from.traded;
    to.nostradamusAsMafia = from.nostradamusAsMafia;
    return to;
}

Models::InterrogatorGameHistoryServiceOutput::PlayerModel MapPlayer(
    const api::GetInterrogatorGameHistoryApiOutput::PlayerModel& from) {
    auto to = MapPlayerFields<Models::InterrogatorGameHistoryServiceOutput::PlayerModel>(from);
    to.traded = from.traded;
    return to;
}

// This mode's row has nothing beyond the shared fields, but the overload is still needed for
// MapHistory to find.
Models::CommandoGameHistoryServiceOutput::PlayerModel MapPlayer(
    const api::GetCommandoGameHistoryApiOutput::PlayerModel& from) {
    return MapPlayerFields<Models::CommandoGameHistoryServiceOutput::PlayerModel>(from);
}

// A finished game: always an output; without a reply model it holds nothing. Players and
// moderators the reply leaves out are empty lists.
template <class TOutput, class TPayload>
std::optional<TOutput> MapHistory(const std::optional<TPayload>& payload) {
    // Starts from the defaults, and the same object is returned in both cases. The returned
    // optional is thus never empty, and a caller can't tell a missing reply model from a result by
    // testing it.
    TOutput output;
    if (!payload) return output;
    output.result = payload->result;
    output.time = payload->time;
    output.players = ListExtentions::Select(payload->players, [](const auto& player) { return MapPlayer(player); });
    output.moderators = ListExtentions::Select(payload->moderators, [](const auto& moderator) {
        return Models::ModeratorGameHistoryModel{
            .displayName = moderator.displayName, .id = moderator.id, .avatarDetails = moderator.avatarDetails};
    });
    return output;
}

// Joins a mode's request to its MapHistory instance. RunWithReply is used because its mapping
// receives the optional payload, so a reply without a model still reaches MapHistory and becomes
// an output.
template <class TOutput, class TPayload>
engine::Job FetchHistory(ServiceCallContext call, ServiceCall::Rest<TPayload> rest,
                         IGameService::Callback<TOutput> callback) {
    return ServiceCall::RunWithReply<TOutput, TPayload>(std::move(call), std::move(rest), MapHistory<TOutput, TPayload>,
                                                        std::move(callback));
}

// A plain function pointer, which fits the three free conversion functions. The last parameter
// points to a model and may be null; the fetches below always pass null, so the REST form is
// converted from the snapshot alone.
template <class TModel, class TSnapshot>
using Conversion = std::shared_ptr<TModel> (*)(const TSnapshot&, const SnapshotConversionForm&, const TModel*);

// A snapshot fetch: the snapshot converted in the REST form, or a fresh empty model without
// one; a success with a snapshot puts the converted model into `property` before the callback.
template <class TModel, class TSnapshot>
engine::Job FetchSnapshot(ServiceCallContext call, ServiceCall::Rest<TSnapshot> rest,
                          Conversion<TModel, TSnapshot> convert, std::shared_ptr<TModel>* property,
                          IGameService::Callback<std::shared_ptr<TModel>> callback) {
    // The flag links the mapping to the hook, two separate callables that run after this function
    // has returned; a shared heap value outlives it where a local would not. The hook needs it
    // because the output holds a model either way and doesn't show whether a snapshot was behind
    // it.
    auto converted = std::make_shared<bool>(false);
    return ServiceCall::RunWithReply<std::shared_ptr<TModel>, TSnapshot>(
        std::move(call), std::move(rest),
        [convert, converted](const std::optional<TSnapshot>& snapshot) {
            *converted = snapshot.has_value();
            // Without a snapshot the callback still gets a non-null pointer, to a model with its
            // default values.
            return std::optional<std::shared_ptr<TModel>>(
                snapshot ? convert(*snapshot, SnapshotConversionForm::Rest(), nullptr) : std::make_shared<TModel>());
        },
        std::move(callback),
        {.beforeCallback = [converted, property](const ServiceResponse<std::shared_ptr<TModel>>& response) {
            // Example: a success without a snapshot gives the callback an empty model, but the
            // flag is false, so the property keeps the model it had. With a snapshot, the property
            // and the callback share the same object, and the callback can already read it from
            // the service. The property is a raw pointer to a member, so the service has to live
            // until the job has finished.
            if (response.isSucceeded && *converted && response.output) *property = *response.output;
        }});
}

}  // namespace

GameService::GameService(std::shared_ptr<WebApi::Games::IGameApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // The members are tested, not the parameters, since those were moved from in the initialiser
    // list and are null by now. One missing dependency is enough to throw, so the methods below
    // use them without a test.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("GameService");
}

// The request lambda owns the id and a share of the API, because it runs only when the job does,
// after this method has returned. The other requests in this class capture their data in the same
// way.
engine::Job GameService::GetCommandoGameHistory(std::string id,
                                                Callback<Models::CommandoGameHistoryServiceOutput> callback) {
    return FetchHistory<Models::CommandoGameHistoryServiceOutput, api::GetCommandoGameHistoryApiOutput>(
        _call, [api = _api, id = std::move(id)](auto reply) { return api->GetCommandoGameHistory(id, std::move(reply)); },
        std::move(callback));
}

engine::Job GameService::GetInterrogatorGameHistory(std::string id,
                                                    Callback<Models::InterrogatorGameHistoryServiceOutput> callback) {
    return FetchHistory<Models::InterrogatorGameHistoryServiceOutput, api::GetInterrogatorGameHistoryApiOutput>(
        _call,
        [api = _api, id = std::move(id)](auto reply) { return api->GetInterrogatorGameHistory(id, std::move(reply)); },
        std::move(callback));
}

// The API calls this mode a custom game, hence the different name of the request.
engine::Job GameService::GetRolePlayingGameHistory(std::string id,
                                                   Callback<Models::RolePlayingGameHistoryServiceOutput> callback) {
    return FetchHistory<Models::RolePlayingGameHistoryServiceOutput, api::GetRolePlayingGameHistoryApiOutput>(
        _call, [api = _api, id = std::move(id)](auto reply) { return api->GetCustomGameHistory(id, std::move(reply)); },
        std::move(callback));
}

// Passes the address of the member to fill, so a success with a snapshot replaces what
// commandoData returns.
engine::Job GameService::GetCommandoGame(Callback<CommandoModel> callback) {
    return FetchSnapshot<Models::CommandoGameModelService, HubService::Models::CommandoGameSignalrModel>(
        _call, [api = _api](auto reply) { return api->GetCommandoGame(std::move(reply)); }, ConverToCommandoGameModel,
        &_commandoData, std::move(callback));
}

engine::Job GameService::GetInterrogatorGame(Callback<InterrogatorModel> callback) {
    return FetchSnapshot<Models::InterrogatorGameModelService, HubService::Models::InterrogatorGameSignalrModel>(
        _call, [api = _api](auto reply) { return api->GetInterrogatorGame(std::move(reply)); },
        ConvertToInterrogatorGameModel, &_interrogatorData, std::move(callback));
}

// Here too the request is the API's custom game, while the result goes into the role-playing
// member and leaves the other two modes' models alone.
engine::Job GameService::GetRolePlayingGame(Callback<RolePlayingModel> callback) {
    return FetchSnapshot<Models::RolePlayingGameModelService, HubService::Models::RolePlayingGameSignalrModel>(
        _call, [api = _api](auto reply) { return api->GetCustomGame(std::move(reply)); },
        ConvertToRolePlayingGameModel, &_rolePlayingData, std::move(callback));
}

// Uses Run, whose mapping takes the list itself and not an optional, so there is no case for a
// missing payload here. The result goes only to the callback and is not kept.
engine::Job GameService::GetGameHistories(Callback<std::vector<Models::GameHistoriesServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::GameHistoriesServiceOutput>, std::vector<api::GameHistoriesApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetGameHistories(std::move(reply)); },
        [](const std::vector<api::GameHistoriesApiOutput>& payload) {
            return ListExtentions::Select(payload, [](const api::GameHistoriesApiOutput& game) {
                // Designated initialisers must stay in the order in which the struct declares its
                // members, or the code won't compile. Note that customRole of the reply fills
                // customeRole.
                return Models::GameHistoriesServiceOutput{.coinReward = game.coinReward,
                                                          .endDate = game.endDate,
                                                          .gameType = game.gameType,
                                                          .isModerator = game.isModerator,
                                                          .result = game.result,
                                                          .score = game.score,
                                                          .setupType = game.setupType,
                                                          .commandoRole = game.commandoRole,
                                                          .interrogatorRole = game.interrogatorRole,
                                                          .customeRole = game.customRole,
                                                          .gameId = game.gameId,
                                                          .traded = game.traded,
                                                          .nostradamusAsMafia = game.nostradamusAsMafia};
            });
        },
        std::move(callback));
}

// There is no payload to map, so the callback learns only how the call went. The stored game
// models are not touched; a caller that wants one gone has to use its setter.
engine::Job GameService::Leave(Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->Leave(std::move(reply)); }, std::move(callback));
}

engine::Job GameService::JoinAsViewer(std::string gameId, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, gameId = std::move(gameId)](ReplyHandler reply) {
            return api->JoinAsVeiwer(gameId, std::move(reply));
        },
        std::move(callback));
}

// ToLiveGame is passed as the element mapping, so the fetched list and any other user of that
// function build their entries alike.
engine::Job GameService::GetLiveGames(Callback<std::vector<Models::LiveGameServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::LiveGameServiceOutput>, std::vector<api::LiveGameApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetLiveGames(std::move(reply)); },
        [](const std::vector<api::LiveGameApiOutput>& payload) { return ListExtentions::Select(payload, ToLiveGame); },
        std::move(callback));
}

Models::LiveGameServiceOutput ToLiveGame(const api::LiveGameApiOutput& game) {
    using Player = Models::LiveGameServiceOutput::PlayerModel;
    // One mapping serves both players and moderators, as the reply describes them with the same
    // type.
    const auto mapPlayer = [](const api::LiveGameApiOutput::PlayerModel& p) {
        return Player{
            .displayName = p.displayName, .id = p.id, .avatarDetails = p.avatarDetails, .number = p.number, .reported = p.reported};
    };
    // All fields but isDeleted and cellSize are read from the game; those two have no source in it
    // and start at fixed values. The order again has to match the struct.
    return Models::LiveGameServiceOutput{.setupType = game.setupType,
                                         .gameType = game.gameType,
                                         .gameId = game.gameId,
                                         .startDate = game.startDate,
                                         .viewerCount = game.viewerCount,
                                         .trustedViewerCount = game.trustedViewerCount,
                                         .isDeleted = false,
                                         .players = ListExtentions::Select(game.players, mapPlayer),
                                         .moderators = ListExtentions::Select(game.moderators, mapPlayer),
                                         .creatorDisplayName = game.creatorDisplayName,
                                         .lobbyName = game.lobbyName,
                                         .level = game.level,
                                         .reportedCount = game.reportedCount,
                                         .customGameRoles = game.customGameRoles,
                                         .customGameTitle = game.customGameTitle,
                                         .cellSize = 0.0f,
                                         .isVip = game.isVip};
}

}  // namespace Mafia::Services::Game
