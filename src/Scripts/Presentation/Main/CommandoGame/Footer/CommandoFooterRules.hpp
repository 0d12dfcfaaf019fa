#pragma once
// Which footer widgets the local user sees in a Commando state, and what they carry: the
// phases every mode with them shares, and the shoot turn, whose only widget is the shooter's
// own prompt. No value for a phase the mode does not know (beyond 36); the footer then
// changes nothing. The night line: each night action's prompt (the same for every receiver,
// a player held hostage told so instead) and where the guard's or the doctor's protection
// counter starts.

#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::CommandoGame::Footer {

class CommandoFooterRules {
public:
    using Model = Services::Game::Models::CommandoGameModelService;
    using Night = Players::Models::CommandoGameNightActionModel;

    static inline const char* kInvalidEventType = "GameEventType Not Found In GameFooter";
    static inline const char* kInvalidNightAction = "NightActionType Not Found In GameFooter";
    static inline const char* kShootPrompt = "بازی کن مورد نظر برای <color=red> شلیک</color> انتخاب کن";
    static inline const char* kHostage = "شما به <color=red>گروگان</color> گرفته شده اید";

    static std::optional<Game::Table::FooterDecision> Decide(const Model& model, std::int64_t myUserId, bool pauseRequested);

    struct NightLine {
        std::string text;
        std::optional<std::int32_t> protectionsLeft{};  // none: the counter stays hidden
    };
    // None for an action the mode does not know; the line then keeps its text.
    static std::optional<NightLine> NightPrompt(const Night& night);
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Footer
