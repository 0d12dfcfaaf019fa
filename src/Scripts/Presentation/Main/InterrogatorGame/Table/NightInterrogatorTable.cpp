/*
 * Runs the mafia's action dialog and its buttons for the night step. A night notice comes in
 * through SetDataInNight, which passes the step and the clip table to the shared night part, then
 * sets which buttons the own role may press. A press goes out through the button's callback, while
 * the markers move only when MarkSelected or ResetValues is called. Whether a button is active and
 * whether it is marked are thus independent of each other.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

namespace {
using N = Services::HubService::Models::InterrogatorNightActionType;

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

// ---- a button ------------------------------------------------------------------------------

void InterrogatorMafiaActionButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
    binder.Bind("_godFather", _godFather);
    binder.Bind("_nato", _nato);
}

void InterrogatorMafiaActionButton::Awake() {
    // The callback is looked up at the moment of the click, so it may be set or replaced after
    // Awake. The _isActive test keeps an inactive button silent even if a click event still
    // reaches it.
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (_isActive && onClick) onClick(_mafiaActionType);
    });
}

// Flag, sprite and interactable state change together here; setting one elsewhere would let the
// look and the behaviour of the button differ.
void InterrogatorMafiaActionButton::Active(bool value) {
    _isActive = value;
    _image->set_sprite(value ? kActiveSprite : kDeactiveSprite);
    _button->set_interactable(value);
}

void InterrogatorMafiaActionButton::GodFatherSelected(bool value) { Show(_godFather, value); }
void InterrogatorMafiaActionButton::NatoSelected(bool value) { Show(_nato, value); }
// The marker object itself holds the state, so there is no second flag to keep in step; a button
// without a marker counts as not selected.
bool InterrogatorMafiaActionButton::godFatherSelected() const { return _godFather && _godFather->activeSelf(); }
bool InterrogatorMafiaActionButton::natoSelected() const { return _nato && _nato->activeSelf(); }

// ---- the dialog ----------------------------------------------------------------------------

void InterrogatorMafiaActionDialogBox::ActiveButtons(const std::vector<InterrogatorGameMafiaActionType>& available,
                                                     std::optional<InterrogatorGameRole> role) {
    // An empty role compares unequal to both values, so a viewer gets every button inactive.
    const bool godfather = role == InterrogatorGameRole::Godfather;
    const bool nato = role == InterrogatorGameRole::Nato;
    for (auto* button : _buttons) {
        const auto type = button->mafiaActionType();
        const bool listed = std::find(available.begin(), available.end(), type) != available.end();
        // With Aim and Trade listed, the Godfather gets both buttons, the Nato only Aim, and other
        // roles neither. A type the server did not list stays inactive for everyone.
        button->Active(listed && (godfather || (nato && type != InterrogatorGameMafiaActionType::Trade)));
    }
}

void InterrogatorMafiaActionDialogBox::ResetValues() {
    for (auto* button : _buttons) {
        button->GodFatherSelected(false);
        button->NatoSelected(false);
    }
}

// Every button is written, not just the chosen one, so a changed choice takes the marker off the
// old button. Only the marker of the given rank is touched, which lets both markers stand on the
// same button.
void InterrogatorMafiaActionDialogBox::MarkSelected(InterrogatorGameMafiaActionType action, std::int32_t rank) {
    for (auto* button : _buttons) {
        const bool chosen = button->mafiaActionType() == action;
        if (rank == 1)
            button->GodFatherSelected(chosen);
        else
            button->NatoSelected(chosen);
    }
}

// ---- the night part ------------------------------------------------------------------------

void NightInterrogatorTable::SetDataInNight(const Players::Models::InterrogatorGameNightActionModel& model,
                                            std::optional<InterrogatorGameRole> role) {
    // The mafia's own steps have no clip of the role.
    static constexpr std::array<Game::Table::NightClip<N>, 10> kClips{{
        {N::MafiaIntroduceItself},
        {N::Trade},
        {N::MafiaAim},
        {N::IdentifyTheRole},
        {N::Fraud},
        {N::SelectAction},
        {N::ProtectAgainstMafiaShoot, "DoctorActionAudio"},
        {N::InvestigateSide, "DetectiveActionAudio"},
        {N::Interrogate, "InterrogatorActionAudio"},
        {N::Research, "ResearcherActionAudio"},
    }};
    BeginNight(model, N::SelectAction, kClips, "NightActionType Not Found In NightTable");
    if (model.type == N::SelectAction && _mafiaActionDialogBox) {
        static const std::vector<InterrogatorGameMafiaActionType> none;
        // A notice without select data falls back to the empty list, which turns all buttons
        // inactive instead of leaving those of an earlier night.
        _mafiaActionDialogBox->ActiveButtons(model.selectAction ? model.selectAction->availableActionTypes : none, role);
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
