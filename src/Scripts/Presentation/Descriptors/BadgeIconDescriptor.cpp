/*
 * Finds badge icons and backgrounds by id and checks that neither list repeats one. The lists are
 * searched and checked separately, so an icon and a background may share an id.
 */
#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"

namespace Mafia::Presentation::Descriptors {

const BadgeIconDescriptor::IconBadgeInfo* BadgeIconDescriptor::FindIcon(std::int32_t id) const {
    return DescriptorLists::FindSingle(icons, [id](const IconBadgeInfo& entry) { return entry.id == id; });
}

const BadgeIconDescriptor::BackgroundBadgeInfo* BadgeIconDescriptor::FindBackground(std::int32_t id) const {
    return DescriptorLists::FindSingle(backgrounds, [id](const BackgroundBadgeInfo& entry) { return entry.id == id; });
}

std::string BadgeIconDescriptor::Validate() const {
    std::string problem = DescriptorLists::CheckUnique(
        icons, [](const IconBadgeInfo& e) { return e.id; }, "icons");
    // Backgrounds are checked only when the icons gave no problem, so a caller sees one list's
    // problem at a time.
    if (problem.empty())
        problem = DescriptorLists::CheckUnique(
            backgrounds, [](const BackgroundBadgeInfo& e) { return e.id; }, "backgrounds");
    return problem;
}

}  // namespace Mafia::Presentation::Descriptors
