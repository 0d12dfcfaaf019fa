#pragma once
// The application's configuration record, bound by the container as an instance. Described, so
// that it can be read from a JSON configuration file.

#include "Scripts/Presentation/Settings/MarketModule.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Presentation::Settings {

struct AppSettings {
    bool debug = false;                  // switches the logging that is not forced
    MarketModule platform;               // the store the build is made for
    std::int32_t clientFramerate = 60;   // the frame rate the start page sets
};

BOOST_DESCRIBE_STRUCT(AppSettings, (), (debug, platform, clientFramerate))

}  // namespace Mafia::Presentation::Settings
