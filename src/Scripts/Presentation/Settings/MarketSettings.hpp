#pragma once
// The build's identity in the app stores, as the configuration names it.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::Presentation::Settings {

struct MarketSettings {
    std::string packageIdentifier;  // the application's package name in the store; empty: not published
};

BOOST_DESCRIBE_STRUCT(MarketSettings, (), (packageIdentifier))

}  // namespace Mafia::Presentation::Settings
