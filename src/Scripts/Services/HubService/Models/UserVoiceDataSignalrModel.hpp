#pragma once
// One player's voice state, as the main hub's voice data lists it.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Services::HubService::Models {

struct UserVoiceDataSignalrModel {
    bool isOpen = false;     // whether the player may be heard, as the moderators set it
    std::int64_t userId = 0;
    std::string voiceId;     // the player's identifier in the voice system
};

BOOST_DESCRIBE_STRUCT(UserVoiceDataSignalrModel, (), (isOpen, userId, voiceId))

}  // namespace Mafia::Services::HubService::Models
