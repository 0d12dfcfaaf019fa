#pragma once
// The masons' introduction ("MasonCommunicationStarted"): the masons, whose seats are marked,
// and their private voice room for a talk that ends after remainingSeconds of server time.
// The voice token is a credential: it only names the room to join, and is never shown or logged.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

struct MasonIntroduceItSelfRolePlayingSignalrModel {
    std::vector<std::int64_t> playerIds{};
    std::string voiceToken{};
    float remainingSeconds = 0;
    float totalSeconds = 0;  // carried, not read

    BOOST_DESCRIBE_CLASS(MasonIntroduceItSelfRolePlayingSignalrModel, (),
                         (playerIds, voiceToken, remainingSeconds, totalSeconds), (), ())
};

}  // namespace Mafia::Services::HubService::Models
