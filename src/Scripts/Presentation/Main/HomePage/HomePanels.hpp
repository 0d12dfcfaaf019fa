#pragma once
// The group panel of the home page, as a slot: it opens as an empty panel until its page is
// built. The shop panel is its own page (Shop/ShopPage).

#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"

namespace Mafia::Presentation::Main::HomePage {

class GroupPage : public Services::Navigation::PagePanel {};

}  // namespace Mafia::Presentation::Main::HomePage
