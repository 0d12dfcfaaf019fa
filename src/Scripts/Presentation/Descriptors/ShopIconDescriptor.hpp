#pragma once
// The shop pictures, keyed by number (5000 is the free-video picture). Set directly on the shop
// cells that use them.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct ShopIconDescriptor {
    struct SinglePart {
        std::int32_t id = 0;
        std::string sprite;
        BOOST_DESCRIBE_CLASS(SinglePart, (), (id, sprite), (), ())
    };

    std::vector<SinglePart> icons;

    static constexpr const char* AssetPath = "descriptors/shop-icons.json";

    // The entry with that id; null unless exactly one has it.
    const SinglePart* FindIcon(std::int32_t id) const;

    // "" when every id is held once, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(ShopIconDescriptor, (), (icons))

}  // namespace Mafia::Presentation::Descriptors
