/*
 * Shows a list of roles through a fixed set of image views that the layout already holds, rather
 * than making a view per role. Injection fetches the role catalogue and binding finds the caption,
 * so both must come before Set. Set then rewrites the caption and all views on every call.
 */
#include "Scripts/Presentation/Main/Dialogs/RolesDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void RolesDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolesDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_captionText", _captionText);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void RolesDialogBox::Set(const std::string& caption, const std::vector<Domain::Enums::RolePlayingGameRole>& roles) {
    _captionText->set_persianText(caption);
    // Hiding every view first clears an earlier, longer list: after five roles and then three,
    // views 3 and 4 stay hidden.
    for (auto* view : _roles)
        if (view) view->gameObject().SetActive(false);
    // Stops at the shorter list, so roles beyond the last view are dropped.
    for (std::size_t i = 0; i < roles.size() && i < _roles.size(); ++i) {
        auto* view = _roles[i];
        if (!view) continue;
        view->gameObject().SetActive(true);
        // Without a catalogue or an entry the view still shows, with an empty sprite and name.
        const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(roles[i]) : nullptr;
        view->set_sprite(part ? part->icon : std::string());
        if (auto* name = view->gameObject().GetComponentInChildren<Plugins::PersianSupport::PersianText>(true))
            name->set_persianText(part ? part->name : std::string());
    }
}

}  // namespace Mafia::Presentation::Main::Dialogs
