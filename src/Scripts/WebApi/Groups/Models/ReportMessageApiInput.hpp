#pragma once
// The group event (a chat message) to report.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct ReportMessageApiInput {
    std::int64_t groupEventId = 0;
};

BOOST_DESCRIBE_STRUCT(ReportMessageApiInput, (), (groupEventId))

}  // namespace Mafia::WebApi::Groups::Models
