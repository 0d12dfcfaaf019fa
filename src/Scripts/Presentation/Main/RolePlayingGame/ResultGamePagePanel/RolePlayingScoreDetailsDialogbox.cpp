/*
 * Fills the dialog with a role's name and one line per point entry. InjectDependencies fetches the
 * descriptor that holds the role names, BindFields ties the two texts, and Open then writes to
 * both. Open uses the bound texts directly, so binding has to come before the first Open.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingScoreDetailsDialogbox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

void RolePlayingScoreDetailsDialogbox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    // Open accepts a null descriptor and falls back to the enum's own display name.
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolePlayingScoreDetailsDialogbox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_captionText", _captionText);
    binder.Bind("_pointsText", _pointsText);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void RolePlayingScoreDetailsDialogbox::Open(Domain::Enums::RolePlayingGameRole role,
                                           const std::vector<Services::Game::Models::RolePlayingGamePlayerPoint>& points) {
    using Core::Extensions::DisplayNameAttributeExtentions;
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(role) : nullptr;
    // The name is chosen in three steps: the descriptor's entry, the enum's display name, then the
    // bare number, so a role of value 7 with neither name shows as "7".
    _captionText->set_persianText(part ? part->name
                                       : DisplayNameAttributeExtentions::GetDisplayName(role).value_or(
                                             std::to_string(static_cast<int>(role))));
    std::string lines;
    for (const auto& point : points) {
        // The break goes before each entry but the first, so the text has no trailing line break
        // and an empty list clears the text.
        if (!lines.empty()) lines += "\n";
        lines += DisplayNameAttributeExtentions::GetDisplayName(point.type).value_or(
                     std::to_string(static_cast<int>(point.type))) +
                 ": " + SignedText(point.value);
    }
    _pointsText->set_persianText(lines);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
