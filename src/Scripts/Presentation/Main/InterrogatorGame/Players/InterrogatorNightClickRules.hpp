#pragma once
// The Interrogator night's seat-tap rules, apart from the seats: who of the players that receive
// a night step gets its countdown and taps, which seat a tap may act on, and which aim mark is
// the tapper's own in the mafia's aim.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorNightActionType.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

struct InterrogatorNightClickRules {
    using Night = Services::HubService::Models::InterrogatorNightActionType;
    using Role = Domain::Enums::InterrogatorGameRole;

    static inline const char* kInvalidNightAction = "InterrogatorNightActionType Not Found In NightInterrogatorPlayers";

    // Whether the local player gets the step's countdown and seat taps; none for a step the
    // mode does not know. A player without an own role acts only in the steps for everybody.
    static std::optional<bool> Acts(Night type, std::optional<Role> myRole);

    // The seat a tap lands on: whether it is the own seat, whether its player is dead.
    struct Target {
        bool own = false;
        bool dead = false;
    };
    // Whether a tap in the step does anything.
    static bool TapAllowed(Night type, Target target, bool possibleToSaveHimSelf);

    // The aim mark's rank that is the tapper's own: Godfather 1, Nato 2, Fraudster 3, others 4.
    static std::int32_t AimRank(std::optional<Role> myRole);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
