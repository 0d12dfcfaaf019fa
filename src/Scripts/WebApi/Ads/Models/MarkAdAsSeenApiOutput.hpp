#pragma once
// The reply to a watched rewarded video: when the next one may be watched.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

namespace Mafia::WebApi::Ads::Models {

struct MarkAdAsSeenApiOutput {
    // The earliest time of the next rewarded video; the minimum date-time when the reply names none.
    Core::Time::DateTime nextValidTime{};
};

BOOST_DESCRIBE_STRUCT(MarkAdAsSeenApiOutput, (), (nextValidTime))

}  // namespace Mafia::WebApi::Ads::Models
