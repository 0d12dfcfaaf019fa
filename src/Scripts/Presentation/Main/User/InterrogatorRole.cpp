#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Main::User {

void InterrogatorRole::set_role(Domain::Enums::InterrogatorGameRole value) {
    const auto* part = Descriptor().FindInterrogatorRole(value);
    if (!part)
        throw std::logic_error("The role catalogue has no single Interrogator role " + std::to_string(static_cast<int>(value)));
    _role = value;
    ShowPart(part->sprite, part->name);
    if (part->isMafia)
        ShowMafia();
    else
        ShowCitizen();
}

}  // namespace Mafia::Presentation::Main::User
