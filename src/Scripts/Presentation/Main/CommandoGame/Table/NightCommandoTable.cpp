#include "Scripts/Presentation/Main/CommandoGame/Table/NightCommandoTable.hpp"

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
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

void CommadnoMafiaActionDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_timer", _timer);
    engine::GameObject* buttons = nullptr;
    binder.Bind("_buttons", buttons);
    _buttons = buttons ? buttons->GetComponentsInChildren<CommandoMafiaActionButton>(true)
                       : std::vector<CommandoMafiaActionButton*>{};
}

void CommadnoMafiaActionDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void CommadnoMafiaActionDialogBox::Awake() {
    for (auto* button : _buttons)
        button->onClick = [this](CommadnoGameMafiaActionType action) {
            if (_gameHubService) _gameHubService->SelectAction(action);
        };
    if (_gameHubService)
        _marked = _gameHubService->markedAsSelectAction.SubscribeScoped(
            [this](CommadnoGameMafiaActionType action, std::int32_t rank) { MarkSelected(action, rank); });
}

void CommadnoMafiaActionDialogBox::SetActive(bool value) { gameObject().SetActive(value); }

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

void NightCommandoTable::ResetValues() {
    _generation.Advance();
    if (_mafiaActionDialogBox) _mafiaActionDialogBox->SetActive(false);
}

void NightCommandoTable::SetDataInNight(const Players::Models::CommandoGameNightActionModel& model) {
    // Every notice is a new step: the action dialog of the step before closes with it, and its
    // scheduled close no longer acts.
    const auto stamp = _generation.Advance();
    if (_mafiaActionDialogBox && model.type != N::SelectAction) _mafiaActionDialogBox->SetActive(false);
    const auto clip = [this](const char* name) {
        if (play) play(name);
    };
    switch (model.type) {
    case N::MafiaIntroduce:
    case N::MafiaAim:
    case N::IdentifyTheRole: break;
    case N::SelectAction:
        if (!_mafiaActionDialogBox) break;
        _mafiaActionDialogBox->SetActive(true);
        _mafiaActionDialogBox->ResetValues();
        if (auto* timer = _mafiaActionDialogBox->timer()) timer->StartTimer(model.remainingSeconds, model.totalSeconds);
        Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
            *this,
            [this, stamp] {
                if (_generation.IsCurrent(stamp) && _mafiaActionDialogBox) _mafiaActionDialogBox->SetActive(false);
            },
            model.remainingSeconds);
        break;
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
