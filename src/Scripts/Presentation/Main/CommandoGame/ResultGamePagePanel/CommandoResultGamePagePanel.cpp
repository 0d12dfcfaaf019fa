/*
 * Picks the icon and side colours of a result row from the role descriptor.
 */
#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

namespace Mafia::Presentation::Main::CommandoGame::ResultGamePagePanel {

// The mode has no traded players: the role's side alone.
Game::Result::RowLook CommandoResultTraits::Look(const Descriptors::RoleIconDescriptor* roles, const Row& row) {
    // Without a descriptor, or with a role it does not hold, the row gets no icon and falls back
    // to the citizen look rather than failing.
    const auto* part = roles ? roles->FindCommandoRole(row.role) : nullptr;
    const bool mafia = part && part->isMafia;
    return {part ? std::optional(part->icon) : std::nullopt, mafia ? Game::Result::ResultTheme::Mafia : Game::Result::ResultTheme::Citizen};
}

}  // namespace Mafia::Presentation::Main::CommandoGame::ResultGamePagePanel
