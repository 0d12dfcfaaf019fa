/*
 * Moves setups from the controller's reply through the scroller into its cells, and takes an edit
 * tap back through the cell's stored setup and the scroller's callback to the panel. Both ways
 * into the designer meet in OpenDesigner. The parts bound by name must be in place before Awake,
 * which subscribes through them without a null test.
 */
#include "Scripts/Presentation/Main/SetupsPage/MySetupsPagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/SetupsPage/DesingSetupPagePanel.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::SetupsPage {

void MySetupRole::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void MySetupRole::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_iconImage", _iconImage); }

// The sprite is set even when the descriptor or the role's entry is missing, so a reused slot does
// not keep its former role's icon.
void MySetupRole::set_role(Domain::Enums::RolePlayingGameRole value) {
    _role = value;
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(value) : nullptr;
    _iconImage->set_sprite(part ? part->icon : std::string());
}

void MySetupItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_titleText", _titleText);
    binder.Bind("_editbutton", _editbutton);
    binder.Bind("_editableContainer", _editableContainer);
}

void MySetupItemView::Awake() {
    ListCellView::Awake();
    // The handler reads _data at the moment of the tap, so this one subscription serves whichever
    // setup the cell shows by then.
    _editClicked = _editbutton->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_data);
    });
}

void MySetupItemView::set_title(const std::string& value) { _titleText->set_persianText(value); }

void MySetupItemView::SetData(const Setup& setup) {
    _data = setup;
    set_title(setup.title);
    // Clears what the last setup left: a cell that showed 12 roles and now gets 8 would otherwise
    // keep four old icons.
    for (auto* slot : _roles)
        if (slot) slot->SetActive(false);
    // Roles beyond the last slot are not shown. A null slot still uses up its index, so its role
    // is skipped and not moved to the next slot.
    for (std::size_t i = 0; i < setup.roles.size() && i < _roles.size(); ++i) {
        if (!_roles[i]) continue;
        _roles[i]->SetActive(true);
        _roles[i]->set_role(setup.roles[i]);
    }
    // Always, however many roles the setup has: a recycled cell must not keep the edit button
    // of the setup it showed before.
    _editbutton->gameObject().SetActive(!setup.isQuorvalenSetup);
    _editableContainer->SetActive(setup.isQuorvalenSetup);
}

void MySetupsPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &MySetupsPagePanel::Inject);
}

void MySetupsPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_scroller", _scroller);
    binder.Bind("_addButton", _addButton);
}

void MySetupsPagePanel::Awake() {
    if (auto* page = gameObject().GetComponentInParent<Services::Navigation::Page>())
        _designSetupPagePanel = page->gameObject().GetComponentInChildren<DesingSetupPagePanel>(true);
    // Only logged: the list still works, and OpenDesigner does nothing without the designer.
    if (!_designSetupPagePanel) engine().log().Error("The setups page lacks its designer");
    _scroller->onClick = [this](const Setup& setup) { OnClickSetubEditButton(setup); };
    _addClicked = _addButton->onClick.SubscribeScoped([this] { OnClickAdd(); });
}

void MySetupsPagePanel::OnOpen() { GetSetups(); }

void MySetupsPagePanel::GetSetups() {
    if (!_controller) return;
    // The reply may come after the panel is gone, so the callback holds a reference it can test
    // instead of this.
    const auto self = engine::MakeRef(*this);
    _controller->GetSetups([self](const std::vector<Setup>& setups) {
        if (auto* panel = self.Get()) panel->SetScrollSetups(setups);
    });
}

void MySetupsPagePanel::SetScrollSetups(const std::vector<Setup>& setups) { _scroller->SetData(setups); }

void MySetupsPagePanel::OnClickSetubEditButton(const Setup& setup) { OpenDesigner(setup); }

void MySetupsPagePanel::OnClickAdd() { OpenDesigner(std::nullopt); }

void MySetupsPagePanel::OpenDesigner(std::optional<Setup> setup) {
    if (!_designSetupPagePanel || !navigationService) return;
    // Must come before the opening, when the designer reads it. An empty value matters too: it
    // replaces the setup of an earlier edit, so that the add button starts a new one.
    _designSetupPagePanel->SetSetupData(std::move(setup));
    navigationService->OpenPagePanel(*_designSetupPagePanel);
}

}  // namespace Mafia::Presentation::Main::SetupsPage
