/*
 * Connects the buttons of the mafia's action dialog to their callbacks, draws the marks on them,
 * and starts each night step with its role sound. A click only reports the button's action through
 * onClick and changes no mark. The marks change through MarkSelected and ResetValues, which walk
 * the dialog's shared button list.
 */
#include "Scripts/Presentation/Main/CommandoGame/Table/NightCommandoTable.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <array>

namespace Mafia::Presentation::Main::CommandoGame::Table {

namespace {
using N = Services::HubService::Models::CommandoNightActionType;
}  // namespace

// ---- a button ------------------------------------------------------------------------------

void CommandoMafiaActionButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
    binder.Bind("_ring", _ring);
}

void CommandoMafiaActionButton::Awake() {
    // The handler and the action are both read at the click, so either may be set after Awake.
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_commandoGameMafiaActionType);
    });
}

void CommandoMafiaActionButton::Select(bool value) {
    _selected = value;
    _image->set_sprite(value ? kSelectedSprite : kDeselectedSprite);
}

void CommandoMafiaActionButton::Ring(bool value) {
    // A button without a ring ignores the call, and ringShown then reports false.
    if (_ring) _ring->SetActive(value);
}

bool CommandoMafiaActionButton::ringShown() const { return _ring && _ring->activeSelf(); }

// ---- the dialog ----------------------------------------------------------------------------

CommandoMafiaActionButton* CommadnoMafiaActionDialogBox::button(CommadnoGameMafiaActionType action) const {
    for (auto* b : _buttons)
        if (b->commandoGameMafiaActionType() == action) return b;
    // Null when no button carries the action, so callers must check the result.
    return nullptr;
}

void CommadnoMafiaActionDialogBox::ResetValues() {
    for (auto* button : _buttons) {
        button->Select(false);
        button->Ring(false);
    }
}

void CommadnoMafiaActionDialogBox::MarkSelected(CommadnoGameMafiaActionType action, std::int32_t rank) {
    for (auto* button : _buttons) {
        const bool chosen = button->commandoGameMafiaActionType() == action;
        // Rank 1 rewrites only the pictures and other ranks only the rings, so one button can
        // carry both marks. Rank 2 on Aim followed by rank 1 on Aim leaves Aim with its ring and
        // the selected picture.
        if (rank == 1)
            button->Select(chosen);
        else
            button->Ring(chosen);
    }
}

// ---- the night part ------------------------------------------------------------------------

void NightCommandoTable::SetDataInNight(const Players::Models::CommandoGameNightActionModel& model) {
    // The mafia's own steps have no clip of the role.
    static constexpr std::array<Game::Table::NightClip<N>, 10> kClips{{
        {N::MafiaIntroduce},
        {N::MafiaAim},
        {N::IdentifyTheRole},
        {N::SelectAction},
        {N::TakeHostage, "HostageTakerActionAudio"},
        {N::ProtectAgainstHostageTaker, "GuardActionAudio"},
        {N::ProtectAgainstMafiaShoot, "DoctorActionAudio"},
        {N::CitizenAim, "CommandoActionAudio"},
        {N::GiveGuns, "RiflemanActionAudio"},
        {N::InvestigateSide, "DetectiveActionAudio"},
    }};
    BeginNight(model, N::SelectAction, kClips, kInvalidNightAction);
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
