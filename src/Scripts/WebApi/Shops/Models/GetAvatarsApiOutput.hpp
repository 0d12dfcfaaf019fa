#pragma once
// The look items of the catalogue alone. A list the reply leaves out reads as empty.

#include "Scripts/WebApi/Shops/Models/AvatarShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/CrownShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/FrameShopApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct GetAvatarsApiOutput {
    std::vector<AvatarShopApiOutput> shopAvatars;
    std::vector<FrameShopApiOutput> shopFrames;
    std::vector<CrownShopApiOutput> shopCrowns;
};

BOOST_DESCRIBE_STRUCT(GetAvatarsApiOutput, (), (shopAvatars, shopFrames, shopCrowns))

}  // namespace Mafia::WebApi::Shops::Models
