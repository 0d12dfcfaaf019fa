#pragma once
// The detailed card of one Interrogator role (every mode's card, Game::RoleDetailsCard): the
// role's catalogue entry on the mafia's or the citizens' pictures, and arrows that step
// through the mode's nine roles, wrapping between the last and the first.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/RoleDetailsCard.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

class InterrogatorRoleDetails final : public Game::RoleDetailsCardOf<Domain::Enums::InterrogatorGameRole> {
public:
    static constexpr int kRoleCount = 9;

    // A role the catalogue lacks (or holds twice) is a configuration error (std::logic_error)
    // and leaves the drawing as it was.
    void set_role(Role value);
    void NextRole() override;
    void BackRole() override;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
