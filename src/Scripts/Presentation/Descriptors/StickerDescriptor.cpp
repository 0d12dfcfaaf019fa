/*
 * Looks up a sticker's picture by id and checks that ids are unique; the throwing lookup is built
 * on the non-throwing one, so both accept the same ids.
 */
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"
#include "Scripts/Presentation/Descriptors/DescriptorLookupError.hpp"

namespace Mafia::Presentation::Descriptors {

std::optional<std::string> StickerDescriptor::TryGetBaseSpriteSticker(std::int32_t id) const {
    const StickerPart* part =
        DescriptorLists::FindSingle(stickers, [id](const StickerPart& candidate) { return candidate.id == id; });
    // Null covers both an absent id and a duplicated one, which is why the exception text says
    // "exactly once".
    if (part == nullptr) return std::nullopt;
    return part->baseSprite;
}

std::string StickerDescriptor::GetBaseSpriteSticker(std::int32_t id) const {
    auto sprite = TryGetBaseSpriteSticker(id);
    if (!sprite)
        throw DescriptorLookupError("The sticker record does not hold sticker " + std::to_string(id) + " exactly once");
    // Moves the string out of the local optional, which spares a copy.
    return std::move(*sprite);
}

std::string StickerDescriptor::Validate() const {
    return DescriptorLists::CheckUnique(
        stickers, [](const StickerPart& part) { return part.id; }, "stickers");
}

}  // namespace Mafia::Presentation::Descriptors
