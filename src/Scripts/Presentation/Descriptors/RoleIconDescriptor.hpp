#pragma once
// The role catalogue of the three modes: per role its Persian name and description, its card
// picture and small icon, and its side (a flag for the mafia in the Commando and Interrogator
// modes, the side itself in the RolePlaying mode). Each role is expected to have one entry. Set
// directly on the views that show roles.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct RoleIconDescriptor {
    struct CommandoPart {
        std::string name;
        std::string description;
        Domain::Enums::CommandoGameRole role = Domain::Enums::CommandoGameRole::Commando;
        std::string sprite;
        std::string icon;
        bool isMafia = false;
        BOOST_DESCRIBE_CLASS(CommandoPart, (), (name, description, role, sprite, icon, isMafia), (), ())
    };
    struct InterrogatorPart {
        std::string name;
        std::string description;
        Domain::Enums::InterrogatorGameRole role = Domain::Enums::InterrogatorGameRole::Interrogator;
        std::string sprite;
        std::string icon;
        bool isMafia = false;
        BOOST_DESCRIBE_CLASS(InterrogatorPart, (), (name, description, role, sprite, icon, isMafia), (), ())
    };
    struct RolePlayingPart {
        std::string name;
        std::string description;
        Domain::Enums::RolePlayingGameRole role = Domain::Enums::RolePlayingGameRole::Godfather;
        std::string sprite;
        std::string icon;
        Domain::Enums::RolePlayingSide side = Domain::Enums::RolePlayingSide::Citizen;
        BOOST_DESCRIBE_CLASS(RolePlayingPart, (), (name, description, role, sprite, icon, side), (), ())
    };

    std::vector<CommandoPart> commandoRoles;
    std::vector<InterrogatorPart> interrogatorRoles;
    std::vector<RolePlayingPart> rolePlayingRoles;

    static constexpr const char* AssetPath = "descriptors/role-icons.json";

    // The entry of that role; null unless exactly one has it.
    const CommandoPart* FindCommandoRole(Domain::Enums::CommandoGameRole role) const;
    const InterrogatorPart* FindInterrogatorRole(Domain::Enums::InterrogatorGameRole role) const;
    const RolePlayingPart* FindRolePlayingRole(Domain::Enums::RolePlayingGameRole role) const;

    // "" when no role has two entries in its list, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(RoleIconDescriptor, (), (commandoRoles, interrogatorRoles, rolePlayingRoles))

}  // namespace Mafia::Presentation::Descriptors
