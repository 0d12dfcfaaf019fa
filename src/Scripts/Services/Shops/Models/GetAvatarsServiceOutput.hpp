#pragma once
// The avatars, frames and crowns for sale, without the rest of the catalogue.

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"

#include <vector>

namespace Mafia::Services::Shops::Models {

struct GetAvatarsServiceOutput {
    std::vector<AvatarShopServiceOutput> shopAvatars;
    std::vector<AvatarShopServiceOutput> shopFrames;
    std::vector<AvatarShopServiceOutput> shopCrowns;
};

}  // namespace Mafia::Services::Shops::Models
