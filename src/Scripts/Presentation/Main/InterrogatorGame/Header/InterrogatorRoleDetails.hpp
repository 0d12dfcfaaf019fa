#pragma once
// The detailed card of one Interrogator role (every mode's card, Game::RoleDetailsCard): the
// role's catalogue entry on the mafia's or the citizens' pictures, and arrows that step
// through the mode's nine roles, wrapping between the last and the first.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/RoleDetailsCard.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

class InterrogatorRoleDetails final
    : public Game::SteppingRoleDetailsCard<Domain::Enums::InterrogatorGameRole, 9,
                                           &Descriptors::RoleIconDescriptor::FindInterrogatorRole> {
public:
    InterrogatorRoleDetails() : SteppingRoleDetailsCard("Interrogator") {}
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
