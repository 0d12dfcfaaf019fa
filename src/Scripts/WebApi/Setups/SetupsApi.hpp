/*
 * Declares the REST-backed role-setup interface. It holds no list of setups itself: each call goes
 * through the transport from RestArea.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Setups/ISetupsApi.hpp"

#include <memory>

namespace Mafia::WebApi::Setups {

class SetupsApi final : public ISetupsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job GetSetups(Callback<std::vector<Models::SetupForEditApiOutput>> callback) override;
    engine::Job Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                    Callback<> callback) override;
    // Takes the strings and roles by value so that the implementation can move them into the
    // request body.
    engine::Job Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                     Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Setups
