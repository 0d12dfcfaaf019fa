/*
 * Draws one role's card from the role catalogue, and steps to a neighbouring role by feeding the
 * wrapped number back into set_role.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

void InterrogatorRoleDetails::set_role(Role value) {
    const auto* entry = Descriptor().FindInterrogatorRole(value);
    // The throw comes before _role changes, so a failed lookup leaves the previous role in place.
    if (!entry)
        throw std::logic_error("The role catalogue has no single Interrogator role " +
                               std::to_string(static_cast<int>(value)));
    _role = value;
    Draw(entry->sprite, entry->icon, entry->name, entry->description, entry->isMafia ? Side::Mafia : Side::Citizen);
}

void InterrogatorRoleDetails::NextRole() { set_role(static_cast<Role>((static_cast<int>(_role) + 1) % kRoleCount)); }

void InterrogatorRoleDetails::BackRole() {
    // Adding kRoleCount keeps the left side of % from going negative: with nine roles, 0 gives 8 %
    // 9 = 8.
    set_role(static_cast<Role>((static_cast<int>(_role) + kRoleCount - 1) % kRoleCount));
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
