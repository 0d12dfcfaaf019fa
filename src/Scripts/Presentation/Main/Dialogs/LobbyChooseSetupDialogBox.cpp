/*
 * Fills a dialog with one clickable row per setup and passes a setup to the callback of its
 * opener. InjectDependencies has to come before SetData, which makes no rows without the layouts.
 * Each row's click leads to OnClickSelectButton, and the selected flag carries that fact over to
 * OnClose: when it is set, closing reports nothing more, otherwise OnClose looks for the
 * highlighted row.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseSetupDialogBox.hpp"

#include "Scripts/Presentation/Main/Dialogs/LobbySetupItemView.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbyChooseSetupDialogBox::Construct(std::shared_ptr<engine::DiContainer> container,
                                          std::shared_ptr<engine::ui::LayoutLibrary> layouts) {
    _container = std::move(container);
    _layouts = std::move(layouts);
}

void LobbyChooseSetupDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &LobbyChooseSetupDialogBox::Construct);
}

void LobbyChooseSetupDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_parent", _parent);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void LobbyChooseSetupDialogBox::SetData(const std::vector<Setup>& setups, std::optional<std::int64_t> selectedId) {
    // Without an id the first setup's id is taken, so the id has a value whenever the loop below
    // reads it. With an empty list it may stay empty, but then the loop never runs.
    if (!selectedId && !setups.empty()) selectedId = setups.front().id;
    if (!_layouts) return;
    for (const auto& setup : setups) {
        std::vector<std::string> errors;
        auto* object = _layouts->TryInstantiate(RowTemplate, gameObject().scene(), _parent, errors);
        auto* row = object ? object->GetComponent<LobbySetupItemView>() : nullptr;
        // One failed row ends the filling; the rows made before it stay and still work.
        if (!row) {
            engine().log().Error("The setup chooser cannot make its rows");
            return;
        }
        if (_container) _container->InjectGameObject(*object);
        row->Set(setup, setup.id == *selectedId);
        row->onClickSelectButton = [this](const Setup& clicked) { OnClickSelectButton(clicked); };
        _rows.push_back(row);
    }
}

void LobbyChooseSetupDialogBox::OnClickSelectButton(const Setup& setup) {
    // Set before Hide, so that OnClose does not hand over the highlighted row on top of the
    // clicked setup.
    selected = true;
    if (onClickSelectButton) onClickSelectButton(setup);
    Hide();
}

void LobbyChooseSetupDialogBox::OnClose() {
    if (!selected && onClickSelectButton)
        for (auto* row : _rows)
            if (row->selected()) {
                onClickSelectButton(row->data());
                break;
            }
    DialogBox::OnClose();
}

}  // namespace Mafia::Presentation::Main::Dialogs
