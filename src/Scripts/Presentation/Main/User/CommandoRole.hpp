#pragma once
// The card of a Commando role: its picture and name, and the mafia or the citizen pictures.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Main/User/RoleCard.hpp"

namespace Mafia::Presentation::Main::User {

class CommandoRole : public RoleCardOf<Domain::Enums::CommandoGameRole> {
public:
    // A role the catalogue lacks is a configuration error: std::logic_error, nothing changed.
    void set_role(Domain::Enums::CommandoGameRole value);
};

}  // namespace Mafia::Presentation::Main::User
