/*
 * Draws one setup in a row and passes that setup on when the row is pressed. Set copies the setup
 * into _data, which the click handler registered in Awake reads at press time, so a reused row
 * reports its latest setup. set_selected can also be called alone to change the look without
 * refilling the row.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbySetupItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbySetupItemView::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void LobbySetupItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_image", _image);
    binder.Bind("_innerImage", _innerImage);
    binder.Bind("_quorvalenImage", _quorvalenImage);
    binder.Bind("_button", _button);
    binder.Bind("_titleText", _titleText);
}

void LobbySetupItemView::Awake() {
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClickSelectButton) onClickSelectButton(_data);
    });
}

void LobbySetupItemView::Set(const Setup& setup, bool selected) {
    _data = setup;
    set_selected(selected);
    _titleText->set_persianText(setup.title);
    set_editable(setup.isQuorvalenSetup);
    // All icons are hidden first, so a setup with fewer roles leaves none from the setup before.
    // With five roles and three views, the first three roles are shown.
    for (auto* view : _roles)
        if (view) view->gameObject().SetActive(false);
    for (std::size_t i = 0; i < setup.roles.size() && i < _roles.size(); ++i) {
        // Role i belongs to view i, so a null view drops that role's icon and does not shift the
        // later ones.
        if (!_roles[i]) continue;
        _roles[i]->gameObject().SetActive(true);
        const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(setup.roles[i]) : nullptr;
        _roles[i]->set_sprite(part ? part->icon : std::string());
    }
}

void LobbySetupItemView::set_selected(bool value) {
    _selected = value;
    _image->set_sprite(value ? _selectedSprite : _defaultSprite);
    _innerImage->set_sprite(value ? _selectedInnerSprite : _defaultInnerSprite);
    _quorvalenImage->set_sprite(value ? _selectedQuorvalen : _defaultQuorvalen);
}

void LobbySetupItemView::set_editable(bool value) { _quorvalenImage->gameObject().SetActive(value); }

}  // namespace Mafia::Presentation::Main::Dialogs
