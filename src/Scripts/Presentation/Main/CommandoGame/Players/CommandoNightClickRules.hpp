#pragma once
// The Commando night's seat-tap rules, apart from the seats: which steps a player held hostage
// sits out, which aim mark is the tapper's own in the mafia's aim, which seat a tap may act
// on, and which choices the Rifleman's gun dialog offers on a seat. The client gates no step
// by role (every receiver of a step gets its countdown), and no step enlarges a seat.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::CommandoGame::Players {

struct CommandoNightClickRules {
    using Night = Models::CommandoGameNightActionModel;
    using Role = Domain::Enums::CommandoGameRole;

    static inline const char* kInvalidNightAction = "NightActionType Not Found In GamePlayer";

    // Whether the step gives seat taps and marks: not the introduction and the mafia's action
    // choice, and not a step whose record says the actor is held hostage (the countdown still
    // runs). None for a step the mode does not know.
    static std::optional<bool> Taps(const Night& night);

    // The rank of the aim mark that is the tapper's own: Godfather 1, Nato 2, Hostage Taker 3;
    // none for any other role, whose taps in the mafia's aim send nothing.
    static std::optional<std::int32_t> AimRank(std::optional<Role> myRole);

    struct Target {
        bool own = false;
        bool dead = false;
    };
    static bool TapAllowed(Services::HubService::Models::CommandoNightActionType type, Target target, bool possibleToSaveHimSelf);

    // A seat's gun as its marks show it.
    struct Gun {
        std::int64_t playerId = 0;
        bool real = false;
    };
    // The gun dialog's choices on a seat, from the guns handed out at the moment of the tap: at
    // most two guns, at most one real, never the real one to the Rifleman himself; a holder's
    // gun may be switched while the real one is free, and taken back.
    struct GunChoices {
        bool cancel = false;
        bool real = false;
        bool blank = false;
        bool operator==(const GunChoices&) const = default;
    };
    static GunChoices GunChoicesFor(std::int64_t playerId, bool own, const std::vector<Gun>& guns);
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
