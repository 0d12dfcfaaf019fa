#pragma once
// The account as the account area reads it (the game data is where the client reads it).

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/Startup/Models/Gender.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Account::Models {

struct GetAccountDataApiOutput {
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::vector<std::int32_t> avatarInventory{};
    std::int32_t coin = 0;
    std::optional<std::string> displayName;
    std::int32_t gem = 0;
    std::optional<Services::Startup::Models::Gender> gender;
    std::int32_t level = 0;
    std::optional<std::string> mobile;
    bool profileCompleted = false;
    std::int32_t score = 0;
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(GetAccountDataApiOutput, (), (avatarDetails, avatarInventory, coin, displayName, gem, gender, level, mobile, profileCompleted, score, userId))

}  // namespace Mafia::WebApi::Account::Models
