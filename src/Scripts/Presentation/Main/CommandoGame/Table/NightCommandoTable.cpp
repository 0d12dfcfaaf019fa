#include "Scripts/Presentation/Main/CommandoGame/Table/NightCommandoTable.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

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
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_commandoGameMafiaActionType);
    });
}

void CommandoMafiaActionButton::Select(bool value) {
    _selected = value;
    _image->set_sprite(value ? kSelectedSprite : kDeselectedSprite);
}

void CommandoMafiaActionButton::Ring(bool value) {
    if (_ring) _ring->SetActive(value);
}

bool CommandoMafiaActionButton::ringShown() const { return _ring && _ring->activeSelf(); }

// ---- the dialog ----------------------------------------------------------------------------

CommandoMafiaActionButton* CommadnoMafiaActionDialogBox::button(CommadnoGameMafiaActionType action) const {
    for (auto* b : _buttons)
        if (b->commandoGameMafiaActionType() == action) return b;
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
        if (rank == 1)
            button->Select(chosen);
        else
            button->Ring(chosen);
    }
}

// ---- the night part ------------------------------------------------------------------------

void NightCommandoTable::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_mafiaActionDialogBox", _mafiaActionDialogBox);
}

void NightCommandoTable::ResetValues() { _steps.Reset(_mafiaActionDialogBox); }

void NightCommandoTable::SetDataInNight(const Players::Models::CommandoGameNightActionModel& model) {
    _steps.Begin(*this, _mafiaActionDialogBox, model.type == N::SelectAction, model.remainingSeconds, model.totalSeconds);
    const auto clip = [this](const char* name) {
        if (play) play(name);
    };
    switch (model.type) {
    case N::MafiaIntroduce:
    case N::MafiaAim:
    case N::IdentifyTheRole:
    case N::SelectAction: break;
    case N::TakeHostage: clip("HostageTakerActionAudio"); break;
    case N::ProtectAgainstHostageTaker: clip("GuardActionAudio"); break;
    case N::ProtectAgainstMafiaShoot: clip("DoctorActionAudio"); break;
    case N::CitizenAim: clip("CommandoActionAudio"); break;
    case N::GiveGuns: clip("RiflemanActionAudio"); break;
    case N::InvestigateSide: clip("DetectiveActionAudio"); break;
    default:
        if (error) error(kInvalidNightAction);
        break;
    }
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
