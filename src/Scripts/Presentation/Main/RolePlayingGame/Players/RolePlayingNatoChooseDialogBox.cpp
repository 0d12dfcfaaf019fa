/*
 * Lets the player name a role for one seat and sends that guess to the hub. Init ties the dialog
 * to a player and moves it to that seat's place, while SetAvailableRoles deals the offered roles
 * out to a fixed set of buttons. A tapped button reports its role to SelectRole, which sends it
 * with the stored player id and closes the dialog; the unmark button withdraws the guess and
 * closes it too.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoChooseDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

using Domain::Enums::RolePlayingGameRole;

// ---- one role ----------------------------------------------------------------------------

void RolePlayingNatoRoleButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
    binder.Bind("_icon", _icon);
    binder.Bind("_title", _title);
}

void RolePlayingNatoRoleButton::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolePlayingNatoRoleButton::Awake() {
    if (_button)
        _click = _button->onClick.SubscribeScoped([this] {
            // A button that has not been given a role yet ignores the click.
            if (onClick && _setupTypeRole) onClick(*_setupTypeRole);
        });
}

// The title falls back in steps: the descriptor's name, then the enum's display name, then the
// role's number. Without a descriptor entry the icon object is hidden, so a reused button doesn't
// show the icon of its former role.
void RolePlayingNatoRoleButton::set_setupTypeRole(RolePlayingGameRole role) {
    _setupTypeRole = role;
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(role) : nullptr;
    if (_icon) {
        _icon->set_sprite(part ? part->icon : std::string());
        _icon->gameObject().SetActive(part != nullptr);
    }
    if (_title)
        _title->set_persianText(part ? part->name
                                     : Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(role).value_or(
                                           std::to_string(static_cast<int>(role))));
}

void RolePlayingNatoRoleButton::Select() {
    _selected = true;
    // An empty sprite name leaves the current picture in place; only the flag changes.
    if (_image && !_selectedSprite.empty()) _image->set_sprite(_selectedSprite);
}

void RolePlayingNatoRoleButton::Deselect() {
    _selected = false;
    if (_image && !_deselectedSprite.empty()) _image->set_sprite(_deselectedSprite);
}

// ---- the dialog ----------------------------------------------------------------------------

void RolePlayingNatoChooseDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    _places.Bind(binder);
    binder.Bind("_dialogBox", _dialogBox);
    binder.Bind("_unmarkButton", _unmarkButton);
    engine::GameObject* buttons = nullptr;
    binder.Bind("_natoButtons", buttons);
    // The order of this list decides which button gets which role in SetAvailableRoles.
    _natoButtons = buttons ? buttons->GetComponentsInChildren<RolePlayingNatoRoleButton>(true)
                           : std::vector<RolePlayingNatoRoleButton*>{};
}

void RolePlayingNatoChooseDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void RolePlayingNatoChooseDialogBox::Awake() {
    // Needs the list that BindFields fills: a button missing from it would get no callback and its
    // taps would do nothing.
    for (auto* b : _natoButtons) b->onClick = [this](RolePlayingGameRole role) { SelectRole(role); };
    if (_unmarkButton)
        _unmark = _unmarkButton->onClick.SubscribeScoped([this] {
            // The withdrawal carries no player id, unlike the guess itself.
            if (_gameHubService) _gameHubService->UnmarkAsGuessRole();
            SetActive(false);
        });
}

void RolePlayingNatoChooseDialogBox::OnDestroy() { _unmark.Reset(); }

void RolePlayingNatoChooseDialogBox::SelectRole(RolePlayingGameRole role) {
    for (auto* b : _natoButtons)
        if (b->setupTypeRole() != role) b->Deselect();
    // Uses the id from the latest Init, so Init has to run for the tapped seat before a role can
    // be chosen.
    if (_gameHubService) _gameHubService->MarkAsGuessRole(_playerId, role);
    SetActive(false);
}

void RolePlayingNatoChooseDialogBox::SetAvailableRoles(const std::vector<RolePlayingGameRole>& roles) {
    // Every button is cleared and hidden first, so none is left over from a longer earlier offer.
    // With five buttons and three roles, buttons 0 to 2 come back on and 3 and 4 stay hidden.
    for (auto* b : _natoButtons) {
        b->Deselect();
        b->SetActive(false);
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Roles beyond the last button are logged one by one and skipped, while the earlier ones
        // stay usable. With five buttons and seven roles, indexes 5 and 6 each produce an error
        // line.
        if (i >= _natoButtons.size()) {
            const auto text = "RolePlayingNatoChooseDialogBox: no button for role " +
                              std::to_string(static_cast<int>(roles[i])) + " (" + std::to_string(roles.size()) +
                              " roles on offer, " + std::to_string(_natoButtons.size()) + " buttons)";
            if (_debugger) _debugger->LogError(text);
            continue;
        }
        _natoButtons[i]->set_setupTypeRole(roles[i]);
        _natoButtons[i]->SetActive(true);
    }
}

void RolePlayingNatoChooseDialogBox::Init(std::int64_t playerId, int number, int count) {
    _playerId = playerId;
    // The count must be stored before the two setters below, because both read it to pick the
    // arrow and the place for a table of that size.
    _count = count;
    set_number(number);
    set_place(number);
}

void RolePlayingNatoChooseDialogBox::set_number(int value) {
    _number = value;
    _places.ShowArrow(_count, _number);
}

void RolePlayingNatoChooseDialogBox::set_place(int value) {
    _place = value;
    // For a table size outside the supported range the box keeps its present position, though the
    // new place number is already stored.
    if (_count < Game::Table::SeatDialogPlaces::kSmallest || _count > Game::Table::SeatDialogPlaces::kLargest) return;
    auto* place = _places.Place(_count, _place);
    auto* source = place ? place->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Reached when the place is missing, has no rectangle, or the box itself is not bound; the
    // dialog then stays where it was and the problem is logged.
    if (!source || !_dialogBox) {
        if (_debugger) _debugger->Log(kNoPlace);
        return;
    }
    // The whole layout is copied as one set. Position and size are measured against the anchors
    // and the pivot, so copying the position alone would put the box elsewhere whenever two places
    // differ in those.
    _dialogBox->set_anchorMin(source->anchorMin());
    _dialogBox->set_anchorMax(source->anchorMax());
    _dialogBox->set_pivot(source->pivot());
    _dialogBox->set_sizeDelta(source->sizeDelta());
    _dialogBox->set_anchoredPosition(source->anchoredPosition());
    _dialogBox->set_localEulerAngles(source->localEulerAngles());
    _dialogBox->set_localScale(source->localScale());
}

// Clears only the selection. The dealt roles, the visible buttons and the stored player stay until
// SetAvailableRoles and Init replace them.
void RolePlayingNatoChooseDialogBox::ResetValues() {
    for (auto* b : _natoButtons) b->Deselect();
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
