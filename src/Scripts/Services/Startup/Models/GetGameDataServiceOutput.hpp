#pragma once
// The game data the start-up service keeps for the whole run: made on the first successful
// game-data reply and updated in place afterwards, so the account object and the settings
// object stay the same ones (the account service shares `accountDetails`).

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/SettingsServiceOutput.hpp"

#include <memory>
#include <optional>

namespace Mafia::Services::Startup::Models {

struct GetGameDataServiceOutput {
    std::shared_ptr<AccountDetailsServiceOutput> accountDetails;
    // The mode of a game the player is still in; none when there is no game to resume.
    std::optional<Domain::Enums::SetupType> currentGameSetupType;
    std::shared_ptr<SettingsServiceOutput> settings;
    // Always false, whatever the server sends.
    bool isCafeBazaarOfferActive = false;
};

}  // namespace Mafia::Services::Startup::Models
