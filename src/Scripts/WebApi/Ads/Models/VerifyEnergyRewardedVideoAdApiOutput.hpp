#pragma once
// The reply to a watched rewarded video, read with a time that may be missing.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <optional>

namespace Mafia::WebApi::Ads::Models {

struct VerifyEnergyRewardedVideoAdApiOutput {
    std::optional<Core::Time::DateTime> nextValidTime{};  // null when the reply names none
};

BOOST_DESCRIBE_STRUCT(VerifyEnergyRewardedVideoAdApiOutput, (), (nextValidTime))

}  // namespace Mafia::WebApi::Ads::Models
