#pragma once
// A page of a board. The query carries its number. The level board's top has four pages of 50
// rows; the rank boards read page 1 as the running period and page 2 as the one before.

#include <cstdint>

namespace Mafia::WebApi::Leaderboards::Models {

enum class PageIndex : std::int32_t {
    Page1 = 1,
    Page2 = 2,
    Page3 = 3,
    Page4 = 4,
};

}  // namespace Mafia::WebApi::Leaderboards::Models
