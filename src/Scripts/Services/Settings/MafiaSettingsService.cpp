/*
 * Sends the three volumes through ServiceCall::Run and copies them into the account once the
 * server has accepted them. The request lambda starts the API call, and the afterCallback hook
 * does the copying from its own captured values.
 */
#include "Scripts/Services/Settings/MafiaSettingsService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Settings {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;

MafiaSettingsService::MafiaSettingsService(std::shared_ptr<WebApi::Settings::ISettingsApi> api,
                                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                                           std::shared_ptr<Account::IAccountService> account)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _account(std::move(account)) {
    // The members are tested, not the parameters, which have been moved from by now.
    if (!_api || !_call.reachability || !_call.responses || !_account)
        throw std::invalid_argument("MafiaSettingsService");
}

// The settings dialog compares its sliders with the account's volumes to decide whether to
// send at all, so the account holds only what the server has stored.
engine::Job MafiaSettingsService::SetSoundsVolume(float soundEffect, float music, float narator,
                                                  ServiceCallback<> callback) {
    // The hook captures this to reach the account, so the service must outlive the job.
    return ServiceCall::Run(
        _call,
        [api = _api, soundEffect, music, narator](ServiceCall::ReplyHandler<> reply) {
            return api->SetSoundsVolume(soundEffect, music, narator, std::move(reply));
        },
        std::move(callback), {.afterCallback = [this, soundEffect, music, narator](const ServiceResponse<>& response) {
            // The account data is fetched when the reply is handled, not when the job is made; if
            // there is none by then, nothing is written.
            const auto account = _account->data();
            if (!response.isSucceeded || response.resultCode != Domain::Enums::ApiResultCode::Ok || !account) return;
            account->soundEffectVolume = soundEffect;
            account->musicVolume = music;
            account->narratorVolume = narator;
        }});
}

}  // namespace Mafia::Services::Settings
