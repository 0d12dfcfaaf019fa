/*
 * Turns a guessed role into the sprite that the role icon descriptor holds for it, and remembers
 * the role.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoActionView.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingNatoActionView::BindFields(engine::ui::FieldBinder& binder) { binder.Bind(".", _icon); }

void RolePlayingNatoActionView::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolePlayingNatoActionView::ShowIdentifyTheRole(Domain::Enums::RolePlayingGameRole role) {
    // Stored before the lookup, so role() reports the guess even when the descriptor has no entry;
    // in that case the previous sprite stays.
    _role = role;
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(role) : nullptr;
    if (_icon && part) _icon->set_sprite(part->icon);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
