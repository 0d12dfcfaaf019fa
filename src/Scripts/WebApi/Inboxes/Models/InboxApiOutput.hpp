#pragma once
// One item of the player's inbox, public or personal.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Inboxs::Models {

struct InboxApiOutput {
    Core::Time::DateTime createdDate{};
    std::string description{};  // the item's text
    bool isPublic = false;
    std::string pageUrl{};  // opened when the item is tapped; empty or blank for none
    std::string title{};
    std::optional<std::int32_t> coins{};  // none shows no amount
    std::optional<std::int32_t> gems{};
};

BOOST_DESCRIBE_STRUCT(InboxApiOutput, (), (createdDate, description, isPublic, pageUrl, title, coins, gems))

}  // namespace Mafia::WebApi::Inboxs::Models
