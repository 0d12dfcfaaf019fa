#pragma once
// The body with which a voice-server instance announces that it is ready.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::WebApi::VoiceServer::Models {

struct ServerReadyApiInput {
    std::string id{};  // the instance id
};

BOOST_DESCRIBE_STRUCT(ServerReadyApiInput, (), (id))

}  // namespace Mafia::WebApi::VoiceServer::Models
