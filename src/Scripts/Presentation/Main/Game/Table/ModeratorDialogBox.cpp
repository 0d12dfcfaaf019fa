/*
 * Runs a dialog that sends one action for one player and then hides itself. InjectDependencies
 * supplies the services, Init stores the player and places the dialog at the seat, and
 * SetActiveButtons decides which buttons are shown and have a handler. The handlers read the
 * stored player id only on a click, so Init and SetActiveButtons may come in either order. Restore
 * and kill go to the game hub, both voice actions to the main hub.
 */
#include "Scripts/Presentation/Main/Game/Table/ModeratorDialogBox.hpp"

#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"

#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::Game::Table {

// A table of 12 has its own row, so the list named for 12, 13 and 14 is entered with 13 and 14
// only.
ModeratorDialogBox::ModeratorDialogBox()
    : _places({{"_6Places", 6, 6},
               {"_7Places", 7, 7},
               {"_8Places", 8, 8},
               {"_9Places", 9, 9},
               {"_10Places", 10, 10},
               {"_11Places", 11, 11},
               {"_12Places", 12, 12},
               {"_12_13_14Places", 13, 14},
               {"_15_16Places", 15, 16}}) {}

void ModeratorDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_muteVoiceButton", _muteVoiceButton);
    binder.Bind("_connectVoiceButton", _connectVoiceButton);
    binder.Bind("_liveButton", _liveButton);
    binder.Bind("_killButton", _killButton);
    binder.Bind("_cancellButton", _cancellButton);
    binder.Bind("_dialogBox", _dialogBox);
    _places.Bind(binder);
}

// _setupType is read here to pick the game hub, so a later change has no effect until injection
// runs again.
void ModeratorDialogBox::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::HubService::IMainHubService>(),
                   ModeHub(_setupType, container));
}

void ModeratorDialogBox::InjectServices(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::HubService::IGameHubService> gameHubService) {
    _mainHubService = std::move(mainHubService);
    _gameHubService = std::move(gameHubService);
}

void ModeratorDialogBox::Awake() {
    // All four actions start out on, which replaces any choice made before Awake.
    SetActiveButtons(true, true, true, true);
    if (_cancellButton)
        _cancel = _cancellButton->onClick.SubscribeScoped([this] {
            if (cancellable) SetActive(false);
        });
}

void ModeratorDialogBox::Init(int count, std::int64_t playerId, int number) {
    _count = count;
    _playerId = playerId;
    _number = number;
    _place = number;
    _places.ShowArrow(count, number);
    if (_dialogBox) _places.MoveVertically(*_dialogBox, count, _place);
}

void ModeratorDialogBox::SetActiveButtons(bool live, bool kill, bool muteVoice, bool connectVoice) {
    // Each action sends with the player chosen when it is clicked, then closes the dialog.
    const auto bind = [this](engine::ui::Button* button, engine::ScopedSubscription& slot, bool on, auto send) {
        // Dropped before the early returns, so a button switched off keeps no handler and repeated
        // calls don't make one click send twice.
        slot.Reset();
        if (!button) return;
        button->gameObject().SetActive(on);
        if (!on) return;
        // send is copied in because bind's parameter is gone by the time of the click. With no hub
        // nothing is sent, but the dialog still closes.
        slot = button->onClick.SubscribeScoped([this, send] {
            send();
            SetActive(false);
        });
    };
    bind(_liveButton, _live, live, [this] {
        if (_gameHubService) _gameHubService->RestorePlayer(_playerId);
    });
    bind(_killButton, _kill, kill, [this] {
        if (_gameHubService) _gameHubService->KillPlayer(_playerId);
    });
    bind(_muteVoiceButton, _mute, muteVoice, [this] {
        if (_mainHubService) _mainHubService->SetVoiceStatus(_playerId, false);
    });
    bind(_connectVoiceButton, _connect, connectVoice, [this] {
        if (_mainHubService) _mainHubService->SetVoiceStatus(_playerId, true);
    });
}

void ModeratorDialogBox::SetActive(bool value) { gameObject().SetActive(value); }
bool ModeratorDialogBox::active() const { return gameObject().activeSelf(); }

}  // namespace Mafia::Presentation::Main::Game::Table
