#pragma once
// The build's keys of the rewarded-video ad network: the application's key, with which the
// network starts, and the placement (zone) from which the shop requests its videos.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::Presentation::Settings {

struct AdSettings {
    std::string adNetworkApplicationKey;
    std::string rewardedVideoZoneId;
};

BOOST_DESCRIBE_STRUCT(AdSettings, (), (adNetworkApplicationKey, rewardedVideoZoneId))

}  // namespace Mafia::Presentation::Settings
