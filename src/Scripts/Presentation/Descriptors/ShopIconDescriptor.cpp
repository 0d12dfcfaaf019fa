/*
 * Finds shop pictures by id and checks that ids are unique; a lookup in a record that was never
 * validated gives null for a duplicated id.
 */
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"

namespace Mafia::Presentation::Descriptors {

const ShopIconDescriptor::SinglePart* ShopIconDescriptor::FindIcon(std::int32_t id) const {
    return DescriptorLists::FindSingle(icons, [id](const SinglePart& entry) { return entry.id == id; });
}

std::string ShopIconDescriptor::Validate() const {
    return DescriptorLists::CheckUnique(
        icons, [](const SinglePart& e) { return e.id; }, "icons");
}

}  // namespace Mafia::Presentation::Descriptors
