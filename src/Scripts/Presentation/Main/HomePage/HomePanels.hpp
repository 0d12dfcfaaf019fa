#pragma once
// The shop panel of the home page, as a slot: it opens as an empty panel until its page is
// built (the group panel is Group/GroupPage). The shop keeps the section the bottom bar asks it to scroll to.

#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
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

class ShopPage : public Services::Navigation::PagePanel {
public:
    // Set by the bottom bar, cleared by the shop once it has jumped.
    std::optional<ShopScrollerType> shopTypeForScroll;
};

}  // namespace Mafia::Presentation::Main::HomePage
