/*
 * Decides how a RolePlaying result looks: the winner's banner text, and for each row the role icon
 * and one of three themes, taken from the role's side and the row's two flags.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

using Domain::Enums::GameResult;
using Domain::Enums::RolePlayingSide;

std::optional<std::string> WinnerText(GameResult result) { return Game::Result::WinnerText(result, true); }

// The order of the tests matters. A Mafia side wins outright; an Independent keeps its own look
// only while nostradamusAsMafia is absent.
ResultTheme ThemeFor(std::optional<RolePlayingSide> side, std::optional<bool> traded,
                     std::optional<bool> nostradamusAsMafia) {
    if (side == RolePlayingSide::Mafia) return ResultTheme::Mafia;
    if (side == RolePlayingSide::Independent && !nostradamusAsMafia.has_value()) return ResultTheme::Independent;
    // Reached by an Independent with the flag set either way: true gives Mafia, false gives
    // Citizen unless traded is true. Absent flags count as false, so a role without an entry and
    // without flags looks like a citizen.
    if (traded.value_or(false) || nostradamusAsMafia.value_or(false)) return ResultTheme::Mafia;
    return ResultTheme::Citizen;
}

Game::Result::RowLook RolePlayingResultTraits::Look(const Descriptors::RoleIconDescriptor* roles, const Row& row) {
    // Without a descriptor or an entry there is no icon, and the theme rests on the flags.
    const auto* part = roles ? roles->FindRolePlayingRole(row.role) : nullptr;
    return {part ? std::optional(part->icon) : std::nullopt,
            ThemeFor(part ? std::optional(part->side) : std::nullopt, row.traded, row.nostradamusAsMafia)};
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
