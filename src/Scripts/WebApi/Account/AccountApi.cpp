/*
 * Turns account calls into request jobs: the arguments are packed into a small body struct and
 * handed to RestOperation with the shared _transport and a fixed path. The methods are plain
 * functions, not coroutines, so the body is filled during the call, while the request waits until
 * the returned job runs. Callbacks are moved on untouched, so replies and failures are dealt with
 * by the caller, not here.
 */
#include "Scripts/WebApi/Account/AccountApi.hpp"

#include "Scripts/WebApi/Account/Models/SetAgeApiInput.hpp"
#include "Scripts/WebApi/Account/Models/SetAvatarApiInput.hpp"
#include "Scripts/WebApi/Account/Models/SetCrownApiInpu.hpp"
#include "Scripts/WebApi/Account/Models/SetDisplayNameApiInput.hpp"
#include "Scripts/WebApi/Account/Models/SetFrameApiInput.hpp"
#include "Scripts/WebApi/Account/Models/SetProfileApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Account {

using Infrastructure::RestOperation;

engine::Job AccountApi::GetAccountData(Callback<Models::GetAccountDataApiOutput> callback) {
    // The payload type given to Get must match the one in the callback; the empty braces say that
    // this read takes no inputs.
    return RestOperation::Get<Models::GetAccountDataApiOutput>(_transport, "Accounts/GetAccountData", {},
                                                               std::move(callback));
}

engine::Job AccountApi::SetAge(bool underSixteen, Callback<> callback) {
    return RestOperation::Post(_transport, "Accounts/SetAge", Models::SetAgeApiInput{.underSixteen = underSixteen},
                               std::move(callback));
}

engine::Job AccountApi::SetAvatar(std::int32_t avatar, Callback<> callback) {
    return RestOperation::Post(_transport, "Accounts/SetAvatar", Models::SetAvatarApiInput{.avatar = avatar},
                               std::move(callback));
}

engine::Job AccountApi::SetFrame(std::int32_t frame, Callback<> callback) {
    return RestOperation::Post(_transport, "Accounts/SetFrame", Models::SetFrameApiInput{.frame = frame},
                               std::move(callback));
}

engine::Job AccountApi::SetCrown(std::int32_t crown, Callback<> callback) {
    // This body lives in Mafia::Assets::Scripts::WebApi::Account::Models, not in the Models
    // namespace beside this class, so the short Models:: prefix would not find it. Lookup reaches
    // Assets through the enclosing Mafia namespace.
    return RestOperation::Post(_transport, "Accounts/SetCrown",
                               Assets::Scripts::WebApi::Account::Models::SetCrownApiInpu{.crown = crown},
                               std::move(callback));
}

// The one model-less POST of the server that sends an empty body rather than one space.
engine::Job AccountApi::AcceptRules(Callback<> callback) {
    // PostText takes the body as ready text, so no model is involved. Passing
    // RestOperation::NoModelBody here, as the ads area does, would change what is sent.
    return RestOperation::PostText(_transport, "Accounts/AcceptRules", std::string(), std::move(callback));
}

engine::Job AccountApi::SetDisplayName(Text displayName, Callback<> callback) {
    return RestOperation::Post(_transport, "Accounts/SetDisplayName",
                               Models::SetDisplayNameApiInput{.displayName = std::move(displayName)},
                               std::move(callback));
}

engine::Job AccountApi::ChangeDisplayName(Text displayName, Callback<> callback) {
    // Reuses the SetDisplayName struct, so a field added to it changes both requests.
    return RestOperation::Post(_transport, "Accounts/ChangeDisplayName",
                               Models::SetDisplayNameApiInput{.displayName = std::move(displayName)},
                               std::move(callback));
}

engine::Job AccountApi::SetProfile(Text displayName, std::int32_t avatar, Services::Startup::Models::Gender gender,
                                   std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                                   Callback<> callback) {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // avatar precedes displayName although the parameters come the other way round. The date parts
    // go out as given: day 5, month 7, year 1370 are sent as those three numbers, with no range
    // check or calendar conversion.
    return RestOperation::Post(_transport, "Accounts/SetProfile",
                               Models::SetProfileApiInput{.avatar = avatar,
                                                          .displayName = std::move(displayName),
                                                          .gender = gender,
                                                          .persianDay = persianDay,
                                                          .persianMonth = persianMonth,
                                                          .persianYear = persianYear},
                               std::move(callback));
}

}  // namespace Mafia::WebApi::Account
