#pragma once
// The card of a RolePlaying role: its picture and name, and the pictures of its side
// (citizen, mafia, or independent, with a background of its own for Nostradamus).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/User/RoleCard.hpp"

#include <string>

namespace Mafia::Presentation::Main::User {

class RolePlayingRole : public RoleCardOf<Domain::Enums::RolePlayingGameRole> {
public:
    // A role the catalogue lacks is a configuration error: std::logic_error, nothing changed.
    // A side other than the three leaves the side pictures as they were.
    void set_role(Domain::Enums::RolePlayingGameRole value);

    void set_independentBackgroundSprite(std::string s) { _independentBackgroundSprite = std::move(s); }
    void set_nostradamusBackgroundSprite(std::string s) { _nostradamusBackgroundSprite = std::move(s); }
    void set_independentTitleSprite(std::string s) { _independentTitleSprite = std::move(s); }
    void set_independentShadowSprite(std::string s) { _independentShadowSprite = std::move(s); }

private:
    std::string _independentBackgroundSprite;
    std::string _nostradamusBackgroundSprite;
    std::string _independentTitleSprite;
    std::string _independentShadowSprite;
};

}  // namespace Mafia::Presentation::Main::User
