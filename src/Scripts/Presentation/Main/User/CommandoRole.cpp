/*
 * Checks a Commando role against the catalogue, then hands its entry to the two-sided display of
 * RoleCard.
 */
#include "Scripts/Presentation/Main/User/CommandoRole.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Main::User {

void CommandoRole::set_role(Domain::Enums::CommandoGameRole value) {
    const auto* part = Descriptor().FindCommandoRole(value);
    if (!part)
        throw std::logic_error("The role catalogue has no single Commando role " + std::to_string(static_cast<int>(value)));
    // Stored only after the lookup succeeds; the card's click callbacks pass this value on.
    _role = value;
    ShowTwoSided(part->sprite, part->name, part->isMafia);
}

}  // namespace Mafia::Presentation::Main::User
