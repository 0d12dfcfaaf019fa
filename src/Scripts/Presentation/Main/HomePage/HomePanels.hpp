#pragma once
// The group and shop panels of the home page, as slots: each opens as an empty panel until
// its page is built. The shop keeps the section the bottom bar asks it to scroll to.

#include "Scripts/Services/Navigation/PagePanel.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::HomePage {

// Where the shop panel jumps when it opens.
enum class ShopScrollerType : std::int32_t {
    Coin = 1,
    Gem = 2,
    DailyReward = 3,
    SpecialOffer = 8,
};

class GroupPage : public Services::Navigation::PagePanel {};

class ShopPage : public Services::Navigation::PagePanel {
public:
    // Set by the bottom bar, cleared by the shop once it has jumped.
    std::optional<ShopScrollerType> shopTypeForScroll;
};

}  // namespace Mafia::Presentation::Main::HomePage
