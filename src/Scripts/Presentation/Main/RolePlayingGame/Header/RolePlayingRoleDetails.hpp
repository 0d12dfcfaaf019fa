#pragma once
// The detailed card of one RolePlaying role: picture, icon, name and description on the side's
// background, shadow and title, the number of copies the current setup holds, arrows that
// step through the setup's roles, and a tap reported to whoever opened the card.
//
// Which roles the arrows visit and which counts the cards show is shared by every card: the
// setup in view (SetActiveRoles) or none (SetEmptyRole, every defined role visited). A card
// keeps no copy of it, so its next draw and its next step use the setup of that moment.
//
// Parts: "_cardBackgroundImage", "_shadowImage", "_titleImage", "_cardImage", "_iconImage"
// (images), "_button", "_nextButton", "_backButton" (buttons), "_descriptionText", "_nameText",
// "_countText" (texts), as every mode's card (Game::RoleDetailsCard).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/Game/RoleDetailsCard.hpp"

#include <map>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

class RolePlayingRoleDetails : public Game::RoleDetailsCardOf<Domain::Enums::RolePlayingGameRole> {
public:
    // Draws the card for the role. A role the catalogue lacks is a configuration error
    // (std::logic_error) and leaves the drawing as it was.
    void set_role(Role value);

    // The setup in view, one entry per copy: its counts, and every number 0 to 201 it lacks.
    static void SetActiveRoles(const std::vector<Role>& roles);
    static void SetEmptyRole();
    static std::map<Role, int> GetCounts(const std::vector<Role>& roles);
    // The copies of the role in the setup in view; 1 for a role it does not name.
    static int GetRoleCount(Role role);
    static const std::vector<int>& deactiveRoles() { return _deactiveRoles; }
    static const std::map<Role, int>& counts() { return _counts; }

    // The next or previous defined role the setup holds, wrapping between 201 and 0. When no
    // number qualifies the search ends after one full round and the card stays as it is.
    void NextRole() override;
    void BackRole() override;

private:
    void Step(int direction);

    static inline std::vector<int> _deactiveRoles{};
    static inline std::map<Role, int> _counts{};
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
