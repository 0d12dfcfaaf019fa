/*
 * Checks an Interrogator role against the catalogue, then hands its entry to the two-sided display
 * of RoleCard.
 */
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Main::User {

void InterrogatorRole::set_role(Domain::Enums::InterrogatorGameRole value) {
    const auto* part = Descriptor().FindInterrogatorRole(value);
    if (!part)
        throw std::logic_error("The role catalogue has no single Interrogator role " + std::to_string(static_cast<int>(value)));
    // Stored only after the lookup succeeds; the card's click callbacks pass this value on.
    _role = value;
    ShowTwoSided(part->sprite, part->name, part->isMafia);
}

}  // namespace Mafia::Presentation::Main::User
