/*
 * Reports a watched video to the server and credits the account when the report is accepted. The
 * request lambda notes in a shared flag whether the reply counts; the mapping and the hook before
 * the callback both read that flag, the first to build the output, the second to change the
 * account in the game data. Report wraps the finished call so that the first log line is written
 * when the job starts.
 */
#include "Scripts/Services/Ads/AdsService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Ads {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;
using Models::RewardedVideoWereSeenServiceOutput;
using Payload = WebApi::Ads::Models::MarkAdAsSeenApiOutput;

namespace {

// The report's steps, written to the log whatever the debug switch says.
constexpr const char* Step1 = "RewardedVideoWereSeen Server 1";
// Step 2 is written as the request is handed to the API, step 3 as its reply arrives, and steps 4
// and 5 around the account change. A refused reply therefore ends at step 3.
constexpr const char* Step2 = "RewardedVideoWereSeen Server 2";
constexpr const char* Step3 = "RewardedVideoWereSeen Server 3";
constexpr const char* Step4 = "RewardedVideoWereSeen Server 4";
constexpr const char* Step5 = "RewardedVideoWereSeen Server 5";

// Both parameters are taken by value so that the coroutine owns them: it may still be suspended
// after the caller's variables are gone.
engine::Job Report(std::shared_ptr<Debugger::IDebuggerService> debugger, engine::Job call) {
    debugger->ForcedLog(Step1);
    co_await call;
}

}  // namespace

AdsService::AdsService(std::shared_ptr<WebApi::Ads::IAdsApi> api,
                       std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                       std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                       std::shared_ptr<Startup::IStartupService> startup,
                       std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _call{std::move(reachability), std::move(responses)},
      _api(std::move(api)),
      _startup(std::move(startup)),
      _debugger(std::move(debugger)) {
    if (!_api || !_call.reachability || !_call.responses || !_startup || !_debugger)
        throw std::invalid_argument("AdsService");
}

// Only a reply that succeeded with code Ok counts the video: it alone gives an output and
// changes the account. The reward is a server setting of the game data; without it held, the
// coins are left for the next game data to bring, rather than guessed.
engine::Job AdsService::RewardedVideoWereSeen(ServiceCallback<RewardedVideoWereSeenServiceOutput> callback) {
    // One flag per report, shared by pointer because the lambdas must see the same value. It
    // starts false, so a call that ends without a reply earns nothing.
    auto counted = std::make_shared<bool>(false);
    ServiceCall::Rest<Payload> rest = [api = _api, debugger = _debugger,
                                       counted](ServiceCall::ReplyHandler<Payload> onReply) {
        debugger->ForcedLog(Step2);
        return api->RewardedVideoWereSeen(
            [debugger, counted, onReply = std::move(onReply)](ServiceCall::Reply<Payload> reply) {
                // The flag below is set before onReply for two reasons: the mapping and the hook
                // read it after that call, and the reply is moved away by it.
                debugger->ForcedLog(Step3);
                *counted = reply.isSucceeded() && reply.resultCode() == Domain::Enums::ApiResultCode::Ok;
                onReply(std::move(reply));
            });
    };
    return Report(
        _debugger,
        ServiceCall::RunWithReply<RewardedVideoWereSeenServiceOutput, Payload>(
            _call, std::move(rest),
            [counted](const std::optional<Payload>& payload) -> std::optional<RewardedVideoWereSeenServiceOutput> {
                // The mapping receives only the payload, not the result code, and so needs the
                // flag to tell an accepted report from a refused one that carries data.
                if (!*counted || !payload) return std::nullopt;
                return RewardedVideoWereSeenServiceOutput{.nextValidTime = payload->nextValidTime};
            },
            std::move(callback),
            {.beforeCallback = [this, counted](const ServiceResponse<RewardedVideoWereSeenServiceOutput>& response) {
                if (!*counted) return;
                _debugger->ForcedLog(Step4);
                // The game data is fetched at reply time, so the coins go to the account held now,
                // not to one held when the request was sent.
                const std::shared_ptr<Startup::Models::GetGameDataServiceOutput> game = _startup->data();
                const auto account = game ? game->accountDetails : nullptr;
                if (account) {
                    // A counted reply without a payload has no output: the earlier time stays,
                    // while the coins below are still added.
                    if (response.output) account->nextValidVideoAdTime = response.output->nextValidTime;
                    // With 100 coins held and a setting of 50, the account ends at 150 before the
                    // caller's callback runs.
                    if (game->settings) account->AddCoins(game->settings->videoSeenCoinsReward);
                }
                _debugger->ForcedLog(Step5);
            }}));
}

}  // namespace Mafia::Services::Ads
