#pragma once
// Which footer widgets the local user sees in a RolePlaying state, and what they carry: the
// mode's phase table over the shared footer mechanics. No value for a phase type the footer
// does not know (37, 38, beyond 52); the footer then changes nothing.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

class RolePlayingFooterRules {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using Decision = Game::Table::FooterDecision;
    using Viewer = Game::Table::FooterViewer;

    static inline const char* kInvalidEventType = "Game Type Event Not Found In RolePlayingFooter";

    // Who the local user is in the state: moderator, alive (a seat neither dead nor gone),
    // silenced (the first seat with the user's id).
    static Viewer ViewerOf(const Model& model, std::int64_t myUserId, bool pauseRequested);
    static std::optional<Decision> Decide(const Model& model, std::int64_t myUserId, bool pauseRequested);
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
