#pragma once
// The home page's panels beside the main menu: the shop (Shop/ShopPage) and the group panel
// (Group/GroupPage).

#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
