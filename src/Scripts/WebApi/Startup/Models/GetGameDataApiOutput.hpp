#pragma once
// The game data: the signed-in player, the game's prices and limits, and the mode of a game
// the player is still in. A reply without `accountDetails` or `settings` leaves them at
// their defaults.

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/WebApi/Startup/Models/AccountDetailsApiOutput.hpp"
#include "Scripts/WebApi/Startup/Models/SettingsApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <optional>

namespace Mafia::WebApi::Startup::Models {

struct GetGameDataApiOutput {
    AccountDetailsApiOutput accountDetails{};
    std::optional<Domain::Enums::SetupType> currentGameSetupType{};  // none: no game to resume
    SettingsApiOutput settings{};
    bool isCafeBazaarOfferActive = false;  // decoded, never used
};

BOOST_DESCRIBE_STRUCT(GetGameDataApiOutput, (), (accountDetails, currentGameSetupType, settings, isCafeBazaarOfferActive))

}  // namespace Mafia::WebApi::Startup::Models
