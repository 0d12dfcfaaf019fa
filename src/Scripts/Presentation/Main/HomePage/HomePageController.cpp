/*
 * Decides when the rate prompt appears: a true `rated` flag means that the player should be asked.
 * The page calls ShowRateDialog directly, and the account's change event reaches it through
 * OnRatedChanged. Both paths share the last seen flag and the reference to the open prompt. A
 * missing service or account ends a call quietly.
 */
#include "Scripts/Presentation/Main/HomePage/HomePageController.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"

namespace Mafia::Presentation::Main::HomePage {

HomePageController::HomePageController(std::shared_ptr<Services::Account::IAccountService> accountService,
                                       std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                       std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                       std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                                       std::shared_ptr<Services::Startup::IStartupService> startupService)
    : _accountService(std::move(accountService)),
      _serviceRunner(std::move(serviceRunner)),
      _dialogBoxService(std::move(dialogBoxService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _startupService(std::move(startupService)) {}

HomePageController::~HomePageController() = default;

void HomePageController::ShowRateDialog() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Recorded even when no prompt follows, so the next change is compared with the newest value.
    if (account) _ratedSeen = account->rated();
    if (!account || !account->rated() || !_dialogBoxService) return;
    // One prompt at a time: a prompt still up (not yet on its way out) is the one the player sees.
    if (auto* open = _rateDialog.Get(); open && !open->isHiding()) return;
    if (auto* dialog = _dialogBoxService->Get<Services::Dialogs::DialogBox>(RateDialogKey)) {
        _rateDialog = engine::MakeRef(*dialog);
        dialog->Show();
    }
}

void HomePageController::SetRateChangedEvent() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return;
    // Assigning the token releases the previous subscription, so reopening the page leaves one
    // listener, on the current account data.
    _ratedToken = account->onRatedChanged.SubscribeScoped([this](bool value) { OnRatedChanged(value); });
}

// Starting from false, the values true, true, false, true call ShowRateDialog on the first and the
// fourth.
void HomePageController::OnRatedChanged(bool value) {
    // The game data's every refresh sets the flag again; only a change to true asks again.
    const bool becameTrue = value && !_ratedSeen;
    _ratedSeen = value;
    if (becameTrue) ShowRateDialog();
}

void HomePageController::RemoveAllListenersFromOnClientConnect() {
    // The rate listener is not touched here and outlives the page's closing.
    if (_voiceSessionService) _voiceSessionService->RemoveConnectListeners();
}

}  // namespace Mafia::Presentation::Main::HomePage
