/*
 * Finds role entries in three separately typed lists and validates those lists, sharing one search
 * and one uniqueness check through templates.
 */
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"

namespace Mafia::Presentation::Descriptors {

namespace {

// Scans the whole list instead of stopping at the first match, so a duplicated role gives null,
// not an arbitrary entry.
template <class Part, class Role>
const Part* ByRole(const std::vector<Part>& list, Role role) {
    return DescriptorLists::FindSingle(list, [role](const Part& part) { return part.role == role; });
}

template <class Part>
std::string UniqueRoles(const std::vector<Part>& list, const char* name) {
    return DescriptorLists::CheckUnique(
        list, [](const Part& part) { return part.role; }, name);
}

}  // namespace

// Validation does not notice a role that has no entry at all; it first shows here, as null.
const RoleIconDescriptor::CommandoPart* RoleIconDescriptor::FindCommandoRole(
    Domain::Enums::CommandoGameRole role) const {
    return ByRole(commandoRoles, role);
}

const RoleIconDescriptor::InterrogatorPart* RoleIconDescriptor::FindInterrogatorRole(
    Domain::Enums::InterrogatorGameRole role) const {
    return ByRole(interrogatorRoles, role);
}

const RoleIconDescriptor::RolePlayingPart* RoleIconDescriptor::FindRolePlayingRole(
    Domain::Enums::RolePlayingGameRole role) const {
    return ByRole(rolePlayingRoles, role);
}

std::string RoleIconDescriptor::Validate() const {
    // All three checks run before the loop starts, but just the first problem in list order is
    // returned. A role is named by its number, as in "the list 'commandoRoles' holds 2 twice".
    for (std::string problem :
         {UniqueRoles(commandoRoles, "commandoRoles"), UniqueRoles(interrogatorRoles, "interrogatorRoles"),
          UniqueRoles(rolePlayingRoles, "rolePlayingRoles")})
        if (!problem.empty()) return problem;
    return {};
}

}  // namespace Mafia::Presentation::Descriptors
