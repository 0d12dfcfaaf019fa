#pragma once
// The card of a Interrogator role: its picture and name, and the mafia or the citizen pictures.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/User/RoleCard.hpp"

namespace Mafia::Presentation::Main::User {

class InterrogatorRole : public RoleCardOf<Domain::Enums::InterrogatorGameRole> {
public:
    // A role the catalogue lacks is a configuration error: std::logic_error, nothing changed.
    void set_role(Domain::Enums::InterrogatorGameRole value);
};

}  // namespace Mafia::Presentation::Main::User
