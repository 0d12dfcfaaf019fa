#pragma once
// The Interrogator footer's night line: the prompt each night action writes for the local
// player's role, and where the doctor's protection counter starts.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

struct InterrogatorNightPrompt {
    static inline const char* kInvalidNightAction = "NightActionType Not Found In InterrogatorGameFooter";

    // None for an action the mode does not know; the line then keeps its text. A player
    // without an own role reads the prompt everyone else reads.
    static std::optional<std::string> Text(Services::HubService::Models::InterrogatorNightActionType type,
                                           std::optional<Domain::Enums::InterrogatorGameRole> myRole);
    // The protections left: the maximum less the players already protected, never below 0.
    static std::int32_t ProtectionsLeft(const Players::Models::InterrogatorGameNightActionModel::ProtectAgainstMafiaShootModel& model);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
