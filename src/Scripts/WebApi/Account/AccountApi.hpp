/*
 * Binds the account interface to the REST helpers: callers work through IAccountApi, while
 * RestArea supplies the transport that the overrides send through.
 */
#pragma once

#include "Scripts/WebApi/Account/IAccountApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Account {

// Has no fields of its own and takes its constructors from RestArea, so calls leave nothing behind
// in the object.
class AccountApi final : public IAccountApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job GetAccountData(Callback<Models::GetAccountDataApiOutput> callback) override;
    engine::Job SetAge(bool underSixteen, Callback<> callback) override;
    engine::Job SetAvatar(std::int32_t avatar, Callback<> callback) override;
    engine::Job SetFrame(std::int32_t frame, Callback<> callback) override;
    engine::Job SetCrown(std::int32_t crown, Callback<> callback) override;
    engine::Job AcceptRules(Callback<> callback) override;
    engine::Job SetDisplayName(Text displayName, Callback<> callback) override;
    engine::Job ChangeDisplayName(Text displayName, Callback<> callback) override;
    // The avatar and the date parts share one integer type, so swapped arguments compile
    // unnoticed.
    engine::Job SetProfile(Text displayName, std::int32_t avatar, Services::Startup::Models::Gender gender,
                           std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                           Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Account
