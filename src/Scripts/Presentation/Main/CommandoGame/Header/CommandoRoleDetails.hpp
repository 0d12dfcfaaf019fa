#pragma once
// The detailed card of one Commando role (every mode's card, Game::RoleDetailsCard): the role's
// catalogue entry on the mafia's or the citizens' pictures, and arrows that step through the
// mode's nine roles, wrapping between the last and the first. The header, the lobby room, the
// ranked selector and the tutorial show it.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/RoleDetailsCard.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Header {

class CommandoRoleDetails final
    : public Game::SteppingRoleDetailsCard<Domain::Enums::CommandoGameRole, 9,
                                           &Descriptors::RoleIconDescriptor::FindCommandoRole> {
public:
    CommandoRoleDetails() : SteppingRoleDetailsCard("Commando") {}
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Header
