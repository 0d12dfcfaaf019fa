#pragma once
// The body of a report against another player.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::WebApi::Support::Models {

struct ReportUserApiInput {
    std::vector<std::int32_t> types{};  // the chosen reasons, each its position (from 0) in the report dialog's list
    std::int64_t userId = 0;            // the reported player
    std::optional<std::int32_t> age{};  // left out when none was typed
};

BOOST_DESCRIBE_STRUCT(ReportUserApiInput, (), (types, userId, age))

}  // namespace Mafia::WebApi::Support::Models
