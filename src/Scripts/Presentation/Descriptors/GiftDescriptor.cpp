/*
 * Looks up a gift's picture by id, with a throwing and a non-throwing form over the same search,
 * and checks that ids are unique.
 */
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"
#include "Scripts/Presentation/Descriptors/DescriptorLookupError.hpp"

namespace Mafia::Presentation::Descriptors {

const GiftDescriptor::GiftPart* GiftDescriptor::FindGift(std::int32_t id) const {
    return DescriptorLists::FindSingle(gifts, [id](const GiftPart& part) { return part.prefab.id == id; });
}

std::optional<std::string> GiftDescriptor::TryGetBaseSpriteGift(std::optional<std::int32_t> id) const {
    // A missing id is a valid request for the no-gift picture, so it is answered before any
    // search, even when `defaultSprite` is empty.
    if (!id) return defaultSprite;
    const GiftPart* part = FindGift(*id);
    if (part == nullptr) return std::nullopt;
    return part->baseSprite;
}

std::string GiftDescriptor::GetBaseSpriteGift(std::optional<std::int32_t> id) const {
    auto sprite = TryGetBaseSpriteGift(id);
    // `*id` has a value here, since a call without one has already received `defaultSprite`.
    if (!sprite)
        throw DescriptorLookupError("The gift record does not hold gift " + std::to_string(*id) + " exactly once");
    return std::move(*sprite);
}

std::string GiftDescriptor::Validate() const {
    return DescriptorLists::CheckUnique(
        gifts, [](const GiftPart& part) { return part.prefab.id; }, "gifts");
}

}  // namespace Mafia::Presentation::Descriptors
