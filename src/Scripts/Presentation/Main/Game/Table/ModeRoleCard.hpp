#pragma once
// A mode's role card shown over a page (the lobby room's mode icon, the ranked selector's info
// button): the card the table of modes names, made under a parent and injected; a RolePlaying
// card shows the first of the setup's roles and steps through them, the other modes' cards
// show their Godfather. A tap on the card removes it.
//
//   if (auto* card = ShowModeRoleCard(setupType, roles, *_roleParent, *_layouts, *_container, "The lobby room"))
//       _card = engine::MakeRef(*card);

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <vector>

namespace engine {
class DiContainer;
class GameObject;
}  // namespace engine
namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Presentation::Main::Game::Table {

// The card, or null when there is none to show (a value that is no mode, a mode without a card,
// a RolePlaying setup without roles, a layout that cannot be made), which is logged with `who`.
engine::GameObject* ShowModeRoleCard(Domain::Enums::SetupType setupType,
                                     const std::vector<Domain::Enums::RolePlayingGameRole>& roles, engine::GameObject& parent,
                                     engine::ui::LayoutLibrary& layouts, engine::DiContainer& container, const char* who);

}  // namespace Mafia::Presentation::Main::Game::Table
