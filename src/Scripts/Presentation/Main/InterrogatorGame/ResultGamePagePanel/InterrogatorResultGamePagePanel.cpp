/*
 * Picks the icon and the colour theme of one result row from its role and traded flag.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::ResultGamePagePanel {

Game::Result::RowLook InterrogatorResultTraits::Look(const Descriptors::RoleIconDescriptor* roles, const Row& row) {
    const auto* part = roles ? roles->FindInterrogatorRole(row.role) : nullptr;
    // An absent flag counts as not traded. A traded player whose role is not found still gets the
    // mafia theme, just without an icon.
    const bool mafia = (part && part->isMafia) || row.traded.value_or(false);
    return {part ? std::optional(part->icon) : std::nullopt, mafia ? Game::Result::ResultTheme::Mafia : Game::Result::ResultTheme::Citizen};
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::ResultGamePagePanel
