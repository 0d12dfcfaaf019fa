#pragma once
// Which footer widgets the local user sees in an Interrogator state, and what they carry: the
// mode's phase table over the shared footer mechanics. No value for a phase the mode does not
// know (beyond 42); the footer then changes nothing.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

class InterrogatorFooterRules {
public:
    using Model = Services::Game::Models::InterrogatorGameModelService;
    using Decision = Game::Table::FooterDecision;
    using Viewer = Game::Table::FooterViewer;

    static inline const char* kInvalidEventType = "GameEventType Not Found In InterrogatorGameFooter";

    // Who the local user is in the state: moderator, alive (a seat neither dead nor gone).
    static Viewer ViewerOf(const Model& model, std::int64_t myUserId, bool pauseRequested);
    static std::optional<Decision> Decide(const Model& model, std::int64_t myUserId, bool pauseRequested);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
