#pragma once
// Where the game server is: configuration, bound by the container as an instance.
// Described, so that it can be read from a JSON configuration file.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::WebApi::Infrastructure {

struct ServerSettings {
    std::string hostAddress;             // scheme, host and port, no trailing slash
    std::string apiVersion;              // the version segment of every REST URL
    std::int32_t serverFramerate = 0;    // for a headless voice-server instance; the client does not read it
};

BOOST_DESCRIBE_STRUCT(ServerSettings, (), (hostAddress, apiVersion, serverFramerate))

}  // namespace Mafia::WebApi::Infrastructure
