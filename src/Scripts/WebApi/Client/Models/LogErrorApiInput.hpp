/*
 * Carries an error's message, stack trace and type as optional texts, each absent until set, and
 * describes them by member name.
 */
#pragma once
// A client-side error report.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::Client::Models {

struct LogErrorApiInput {
    std::optional<std::string> message;
    std::optional<std::string> stackTrace;
    std::optional<std::string> type;
};

BOOST_DESCRIBE_STRUCT(LogErrorApiInput, (), (message, stackTrace, type))

}  // namespace Mafia::WebApi::Client::Models
