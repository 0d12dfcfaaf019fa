#pragma once
// The sticker pictures, keyed by sticker id. Set directly on the game views that show stickers.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct StickerDescriptor {
    struct StickerPart {
        std::int32_t id = 0;
        std::string baseSprite;
        BOOST_DESCRIBE_CLASS(StickerPart, (), (id, baseSprite), (), ())
    };

    std::vector<StickerPart> stickers;

    static constexpr const char* AssetPath = "descriptors/stickers.json";

    // The `baseSprite` of the one part with that id; throws DescriptorLookupError when no part,
    // or more than one, has it.
    std::string GetBaseSpriteSticker(std::int32_t id) const;
    // The same without throwing: nullopt where GetBaseSpriteSticker throws.
    std::optional<std::string> TryGetBaseSpriteSticker(std::int32_t id) const;

    // "" when every sticker id is held once, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(StickerDescriptor, (), (stickers))

}  // namespace Mafia::Presentation::Descriptors
