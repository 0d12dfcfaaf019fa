#pragma once
// The gift pictures: one part per gift, keyed by its animated object's id, and the picture for
// no gift. Set directly on the game views that show gifts.

#include "Scripts/Presentation/Descriptors/GiftPrefab.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct GiftDescriptor {
    struct GiftPart {
        std::string baseSprite;
        GiftPrefab prefab;
        bool isRandom = false;
        BOOST_DESCRIBE_CLASS(GiftPart, (), (baseSprite, prefab, isRandom), (), ())
    };

    std::vector<GiftPart> gifts;
    std::string defaultSprite;

    static constexpr const char* AssetPath = "descriptors/gifts.json";

    // `defaultSprite` for no id; else the `baseSprite` of the one part whose prefab has that id.
    // Throws DescriptorLookupError when no part, or more than one, has it.
    std::string GetBaseSpriteGift(std::optional<std::int32_t> id) const;
    // The same without throwing: nullopt where GetBaseSpriteGift throws.
    std::optional<std::string> TryGetBaseSpriteGift(std::optional<std::int32_t> id) const;
    // The part of a gift id; null unless exactly one part has it.
    const GiftPart* FindGift(std::int32_t id) const;

    // "" when every gift id is held once, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(GiftDescriptor, (), (gifts, defaultSprite))

}  // namespace Mafia::Presentation::Descriptors
