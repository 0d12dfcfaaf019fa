#pragma once
// The store a build is made for, as the configuration names it. Its name decides the store
// platform the application reports.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Presentation::Settings {

struct MarketModule {
    std::int32_t id = 0;
    bool isDefined = false;
    std::string name;

    std::int32_t GetId() const { return id; }
    bool IsDefined() const { return isDefined; }
    const std::string& GetName() const { return name; }
};

BOOST_DESCRIBE_STRUCT(MarketModule, (), (id, isDefined, name))

}  // namespace Mafia::Presentation::Settings
