/*
 * Turns start-up and game-data replies into the models the pages read, and passes side results on
 * to the sound settings, the account service and the server clock. Each request is a ServiceCall
 * job built from a step that sends and, where there is a payload to use, a step that maps it; the
 * steps run after the method has returned, so they share state through captured pointers. Game
 * data goes through ApplyGameData, which builds `_data` while it is null and otherwise refreshes
 * it with the same two copy functions. Start-up data is mapped afresh for each reply and not kept
 * here.
 */
#include "Scripts/Services/Startup/StartupService.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/Money.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/WebApi/Startup/IStartupApi.hpp"
#include "engine/Log.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace Mafia::Services::Startup {

using Core::Time::DateTime;
using Infrastructure::ServiceCall;
using Models::AccountDetailsServiceOutput;
using Models::GetGameDataServiceOutput;
using Models::GetStartupDataServiceOutput;
using Models::SettingsServiceOutput;
namespace api = WebApi::Startup::Models;

namespace {

// Overwrites the members with plain assignments, so no event tells a page that a price changed. A
// member added to SettingsServiceOutput needs its own line here. The lobby price has its words in
// another order on the two sides: buyingLobbyVipGem becomes buyingVipLobbyGem.
void CopySettings(const api::SettingsApiOutput& from, SettingsServiceOutput& to) {
    to.friendlyGameCoin = from.friendlyGameCoin;
    to.rankedGameCoin = from.rankedGameCoin;
    to.buyingRenameAbilityCoin = from.buyingRenameAbilityCoin;
    to.buyingGroupMemberCapacityGem = from.buyingGroupMemberCapacityGem;
    to.creatingGroupGem = from.creatingGroupGem;
    to.groupMaxMember = from.groupMaxMember;
    to.addSetupGem = from.addSetupGem;
    to.editSetupGem = from.editSetupGem;
    to.buyingVipLobbyGem = from.buyingLobbyVipGem;
    to.lobbyVipDurationHours = from.lobbyVipDurationHours;
    to.videoSeenCoinsReward = from.videoSeenCoinsReward;
    to.seasonalFirstRankGemReward = from.seasonalFirstRankGemReward;
    to.seasonalLotteryGemReward = from.seasonalLotteryGemReward;
    to.seasonalLotteryWinnerCount = from.seasonalLotteryWinnerCount;
    to.seasonalSecondRankGemReward = from.seasonalSecondRankGemReward;
    to.seasonalThirdRankGemReward = from.seasonalThirdRankGemReward;
}

// The members in the order the pages rely on: each setter's event fires before the next
// member is written.
void CopyAccount(const api::AccountDetailsApiOutput& from, AccountDetailsServiceOutput& to,
                 Badge::IBadgeService& badges, engine::EngineLog* log) {
    // A balance the server gives outside the range of money shows as the range's end.
    auto balance = [log](const char* name, std::int64_t value) {
        // Coins, gems and the two gift balances pass through here; stickerCount, score and
        // experience are copied as they come. `name` serves the log line alone.
        const auto bounded = Core::Utilities::Money::Of(value);
        if (!bounded.exact && log)
            log->Error(std::string("The server gave a balance out of range: ") + name + " " + std::to_string(value) +
                       ", shown as " + std::to_string(bounded.amount.value()));
        return bounded.amount.value();
    };
    to.set_avatarDetails(from.avatarDetails);
    to.avatarInventory = from.avatarInventory;
    to.frameInventory = from.frameInventory;
    to.crownInventory = from.crownInventory;
    to.set_coins(balance("coins", from.coins));
    to.set_displayName(from.displayName);
    to.set_gems(balance("gems", from.gems));
    to.set_gemGift(balance("gemGift", from.gemGift));
    to.set_coinGift(balance("coinGift", from.coinGift));
    to.set_stickerCount(from.stickerCount);
    to.set_level(from.level);
    to.isProfileCompleted = from.isProfileCompleted;
    to.set_score(from.score);
    // Only the flag changes at this point: `to.group` keeps its earlier value until the end of the
    // copy.
    to.set_hasGroup(from.group.has_value());
    to.userId = from.userId;
    to.uniqueCode = from.uniqueCode;
    to.gender = from.gender;
    to.set_rated(from.rate);
    to.isTrusted = from.isTrusted;
    to.isModerator = from.isModerator;
    to.renameAbilityCount = from.renameAbilityCount;
    to.isRulesAccepted = from.isRulesAccepted;
    to.set_newInboxMessageCount(from.newInboxMessageCount);
    to.birthDate = from.birthDate;
    to.set_lobbyVipDate(from.lobbyVipDate);
    to.set_experience(from.experience);
    to.set_experienceCapacity(from.experienceCapacity);
    to.notificationToken = from.notificationToken;
    to.musicVolume = from.musicVolume;
    to.soundEffectVolume = from.soundEffectVolume;
    to.narratorVolume = from.narratorVolume;
    to.mobileNumber = from.mobileNumber;
    to.set_unclaimedAchivementCount(from.unclaimedAchivementCount);
    to.nextValidVideoAdTime = from.nextValidVideoAdTime;
    if (from.group) {
        // The whole GroupModel is replaced, so no field of an earlier group survives; the badge
        // service is asked for a model only when there is a group.
        to.group = AccountDetailsServiceOutput::GroupModel{
            .id = from.group->id, .title = from.group->title, .badge = badges.GetBadgeModel(from.group->badge)};
    } else {
        // `to` is reused from reply to reply, so a group the player has left must be removed
        // explicitly.
        to.group.reset();
    }
}

}  // namespace

StartupService::StartupService(std::shared_ptr<WebApi::Startup::IStartupApi> api,
                               std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                               std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                               std::shared_ptr<Account::IAccountService> account,
                               std::shared_ptr<Badge::IBadgeService> badges,
                               std::shared_ptr<Settings::SettingsService> settings,
                               std::shared_ptr<engine::EngineLog> log)
    : _api(std::move(api)),
      _call{.reachability = std::move(reachability), .responses = std::move(responses)},
      _account(std::move(account)),
      _badges(std::move(badges)),
      _settings(std::move(settings)),
      _log(std::move(log)) {
    // Tests the members, because the parameters were already emptied by the moves above. The
    // methods below use these pointers without testing them again.
    if (!_api || !_call.reachability || !_call.responses || !_account || !_badges || !_settings || !_log)
        throw std::invalid_argument("StartupService: every dependency is required");
}

// The callback gets the shared object only from the reply that creates it; after that a success
// brings no output and the caller reads data(). The payload step holds a bare `this`, so the
// service has to live until the job is done.
engine::Job StartupService::GetGameData(
    Infrastructure::ServiceCallback<std::shared_ptr<GetGameDataServiceOutput>> callback) {
    using Output = std::shared_ptr<GetGameDataServiceOutput>;
    // The account state is taken only from a reply that succeeded: a refusal that carries a
    // model must not show as the player's state.
    auto succeeded = std::make_shared<bool>(false);
    return ServiceCall::RunWithReply<Output, api::GetGameDataApiOutput>(
        _call,
        [api = _api, succeeded](ServiceCall::ReplyHandler<api::GetGameDataApiOutput> reply) {
            // The flag is written before `reply` is called, because that call moves the response
            // away and leads to the payload step, which reads the flag.
            return api->GetGameData([reply = std::move(reply), succeeded](auto response) {
                *succeeded = response.isSucceeded();
                reply(std::move(response));
            });
        },
        [this, succeeded](const std::optional<api::GetGameDataApiOutput>& payload) -> std::optional<Output> {
            // Both tests are needed: a success without a payload has nothing to copy, and a
            // refusal with one (payload set, flag false) must leave `_data` and the local volumes
            // as they are.
            if (!payload || !*succeeded) return std::nullopt;
            return ApplyGameData(*payload);
        },
        std::move(callback));
}

std::optional<std::shared_ptr<GetGameDataServiceOutput>> StartupService::ApplyGameData(
    const api::GetGameDataApiOutput& payload) {
    const api::AccountDetailsApiOutput& account = payload.accountDetails;
    // The server's volumes replace the device's before the account is touched, so a listener to
    // the account's events already finds the new ones here.
    const auto& general = _settings->generalSettings();
    general->set_musicVolume(account.musicVolume);
    general->set_soundEffectVolume(account.soundEffectVolume);
    general->set_narratorVolume(account.narratorVolume);
    _settings->Save();

    // Null until the first applied reply, and again if set_data was given null; either way a new
    // object is made and the account service is pointed at it.
    if (!_data) {
        auto data = std::make_shared<GetGameDataServiceOutput>();
        data->accountDetails = std::make_shared<AccountDetailsServiceOutput>();
        data->settings = std::make_shared<SettingsServiceOutput>();
        data->isCafeBazaarOfferActive = false;
        // Filled before anything outside holds the object, so neither data() nor the account
        // service shows a half-copied account.
        CopyAccount(account, *data->accountDetails, *_badges, _log.get());
        CopySettings(payload.settings, *data->settings);
        data->currentGameSetupType = payload.currentGameSetupType;
        // Stored before the account service is told, so code that reacts to its new account finds
        // data() ready.
        _data = data;
        _account->set_data(data->accountDetails);
        return data;
    }

    // `data` may have been replaced through set_data by an object without its parts.
    _data->isCafeBazaarOfferActive = false;
    if (!_data->accountDetails) _data->accountDetails = std::make_shared<AccountDetailsServiceOutput>();
    if (!_data->settings) _data->settings = std::make_shared<SettingsServiceOutput>();
    // While these setters fire, the settings and currentGameSetupType still hold the previous
    // reply's values; a listener that reads them through data() sees the old ones.
    CopyAccount(account, *_data->accountDetails, *_badges, _log.get());
    CopySettings(payload.settings, *_data->settings);
    // Assigned even when the reply has none, so a game that has ended does not stay behind as one
    // to resume.
    _data->currentGameSetupType = payload.currentGameSetupType;
    return std::nullopt;
}

engine::Job StartupService::GetStartupData(Infrastructure::ServiceCallback<GetStartupDataServiceOutput> callback) {
    // The request's start on the device's clock, taken just before it is sent.
    auto start = std::make_shared<DateTime>();
    // Both steps hold the same `start`: the sending step writes it and the mapping step reads it
    // once the reply is in.
    return ServiceCall::Run<GetStartupDataServiceOutput, api::StartupDataApiOutput>(
        _call,
        [api = _api, start](auto reply) {
            *start = DateTime::Now();
            return api->GetStartupData(std::move(reply));
        },
        [start](const api::StartupDataApiOutput& payload) {
            GetStartupDataServiceOutput output;
            output.minVersion = payload.minVersion;
            output.serverTime = payload.serverTime;
            output.targetVersion = payload.targetVersion;
            output.updateLink = payload.updateLink;
            output.updateMessage = payload.updateMessage;
            output.tokenVersion = payload.tokenVersion;
            output.tokenPlatform = payload.tokenPlatform;
            // Set before the output is returned, so the callback can already read the new server
            // time.
            Infrastructure::ServerTime::set_now(output.serverTime - (DateTime::Now() - *start));
            return output;
        },
        std::move(callback));
}

// The token is moved into the sending step, which needs it after this method has returned. There
// it is passed on without being moved, so the step keeps its copy.
engine::Job StartupService::SetNotificationToken(std::string notificationToken,
                                                 Infrastructure::ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, token = std::move(notificationToken)](auto reply) {
            return api->SetNotificationToken(token, std::move(reply));
        },
        std::move(callback));
}

}  // namespace Mafia::Services::Startup
