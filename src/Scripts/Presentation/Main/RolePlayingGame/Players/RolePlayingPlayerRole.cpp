/*
 * Shows or hides the role card of a seat and writes the role's name on it.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingPlayerRole::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_roleContainer", _roleContainer);
    binder.Bind("_roleText", _roleText);
}

void RolePlayingPlayerRole::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

// An empty role hides the container and leaves the old text, which the next role overwrites. The
// name is looked up in three steps: catalogue, display name, then the enum's number, so a role of
// value 42 known to neither reads "42".
void RolePlayingPlayerRole::set_role(std::optional<Domain::Enums::RolePlayingGameRole> value) {
    _role = value;
    if (_roleContainer) _roleContainer->SetActive(value.has_value());
    if (!value || !_roleText) return;
    std::string name;
    if (const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(*value) : nullptr)
        name = part->name;
    else
        name = Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(*value).value_or(
            std::to_string(static_cast<int>(*value)));
    // Set last, once one of the three sources has supplied the name.
    _roleText->set_persianText(name);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
