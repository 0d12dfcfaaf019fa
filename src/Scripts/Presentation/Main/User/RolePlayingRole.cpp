/*
 * Looks a role up, shows its picture and name, then chooses the side pictures from the side in the
 * catalogue entry, not from the role value.
 */
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::User {

using Domain::Enums::RolePlayingGameRole;
using Domain::Enums::RolePlayingSide;

void RolePlayingRole::set_role(RolePlayingGameRole value) {
    const auto* part = Descriptor().FindRolePlayingRole(value);
    if (!part)
        throw std::logic_error("The role catalogue has no single RolePlaying role " +
                               std::to_string(static_cast<int>(value)));
    _role = value;
    // Done before the switch, so the picture and name change whatever the side is.
    ShowPart(part->sprite, part->name);
    switch (part->side) {
        case RolePlayingSide::Citizen:
            ShowCitizen();
            break;
        case RolePlayingSide::Mafia:
            ShowMafia();
            break;
        case RolePlayingSide::Independent:
            // Nostradamus differs in the background alone; the title and shadow are those of the
            // other independent roles.
            ShowSide(value == RolePlayingGameRole::Nostradamus ? _nostradamusBackgroundSprite : _independentBackgroundSprite,
                     _independentTitleSprite, _independentShadowSprite);
            break;
        default:
            break;
    }
}

}  // namespace Mafia::Presentation::Main::User
