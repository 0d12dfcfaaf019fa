/*
 * Runs the part of the result page that does not depend on the game mode, and reaches the rows and
 * the controller through virtual hooks. OnOpen puts the page in its waiting state and, over a
 * table, hands the controller its voice callbacks; ShowRecord fills in the banner, time and
 * moderators later. ShowRecord also sets _setResulted, which decides whether Closed has to leave
 * the game before the base close may run. OnClose then either empties a history page or takes the
 * table's voice and network down.
 */
#include "Scripts/Presentation/Main/Game/Result/ResultGamePagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game::Result {

void ResultGamePagePanelBase::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void ResultGamePagePanelBase::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_winnerText", _winnerText);
    binder.Bind("_timer", _timer);
    binder.Bind("_microphoneButton", _microphoneButton);
    binder.BindOptional("_closeButton", _closeButton);
}

void ResultGamePagePanelBase::Awake() {
    PagePanel::Awake();
    if (_closeButton) _closeClicked = _closeButton->onClick.SubscribeScoped([this] { CloseWithMe(); });
}

void ResultGamePagePanelBase::CloseWithMe() {
    if (navigationService) navigationService->Back();
}

// The avatar's parent is switched off when there is one, so everything else under that parent
// disappears too.
void ResultGamePagePanelBase::HideModerators() {
    for (auto* avatar : _moderatorsAvatar)
        if (avatar) {
            auto* holder = avatar->gameObject().parent();
            (holder ? *holder : avatar->gameObject()).SetActive(false);
        }
    for (auto* name : _moderatorsDisplayName)
        if (name) name->gameObject().SetActive(false);
}

void ResultGamePagePanelBase::ResetValues() {
    if (_winnerText) _winnerText->set_persianText(kWaitText);
    if (_timer) _timer->ResetValues();
    ClearRows();
    HideModerators();
    _mafiaWin.reset();
}

void ResultGamePagePanelBase::OnOpen() {
    _setResulted = false;
    _leaving = false;
    ResetValues();
    if (_microphoneButton) {
        _microphoneButton->ResetToStart();
        // The history of a past game has no voice: the button waits for a table's result.
        _microphoneButton->gameObject().SetActive(_endsTheGame && _microphoneButton->gameObject().activeSelf());
        // Assigned, not subscribed, so opening the page again replaces the handlers instead of
        // stacking them.
        _microphoneButton->onSelect = [this] { OnMicrophoneSelect(); };
        _microphoneButton->onDeselect = [this] { OnMicrophoneDeselect(); };
    }
    BindRowActions(_endsTheGame);
    auto* controller = controllerBase();
    _voiceOn = _endsTheGame && controller;
    if (!_voiceOn) return;
    // Voice events carry a voice player, not a user id, so UserOfVoice translates it first;
    // without a match no row is marked.
    controller->onPlayerStartedSpeaking = [this](const ResultGamePageControllerBase::VoicePlayer& p) {
        if (auto user = controllerBase()->UserOfVoice(p)) MarkSpeaking(*user, true);
    };
    controller->onPlayerStoppedSpeaking = [this](const ResultGamePageControllerBase::VoicePlayer& p) {
        if (auto user = controllerBase()->UserOfVoice(p)) MarkSpeaking(*user, false);
    };
    controller->onUsersVoiceDataReceived = [this](const ResultGamePageControllerBase::VoiceData& data) {
        UsersVoiceDataReceived(data);
    };
    controller->UnMuteAll();
    controller->SetEventVoice();
}

void ResultGamePagePanelBase::ShowMicrophone(bool tookPart) {
    auto* controller = controllerBase();
    if (!_microphoneButton) return;
    // Without a controller nobody counts as the administrator. With the default id 2, user 2 gets
    // the button over a table even when tookPart is false.
    const bool administrator = controller && controller->MyUserId() == _administratorUserId;
    _microphoneButton->gameObject().SetActive(_endsTheGame && (administrator || tookPart));
}

void ResultGamePagePanelBase::ShowRecord(std::optional<std::string> banner, Domain::Enums::GameResult result,
                                         const Core::Time::TimeSpan& time,
                                         const std::vector<Services::Game::Models::ModeratorGameHistoryModel>& moderators) {
    // No banner leaves both the text and _mafiaWin as they were, yet _setResulted still becomes
    // true below, so closing a table's page still leaves the game.
    if (banner) {
        if (_winnerText) _winnerText->set_persianText(*banner);
        _mafiaWin = result;
    }
    if (_timer) _timer->Set(time.ticks());
    _setResulted = true;

    HideModerators();
    // A slot counts only when both lists reach it: 3 avatars and 2 names give 2 slots, and a third
    // moderator is logged and skipped.
    const auto slots = std::min(_moderatorsAvatar.size(), _moderatorsDisplayName.size());
    for (std::size_t k = 0; k < moderators.size(); ++k) {
        const auto& moderator = moderators[k];
        if (k >= slots) {
            if (_debugger) _debugger->Log("The result page has no slot for the moderator " + std::to_string(moderator.id));
            continue;
        }
        if (auto* avatar = _moderatorsAvatar[k]) {
            auto* holder = avatar->gameObject().parent();
            (holder ? *holder : avatar->gameObject()).SetActive(true);
            avatar->SetAvatar(moderator.avatarDetails);
        }
        if (auto* name = _moderatorsDisplayName[k]) {
            name->gameObject().SetActive(true);
            name->SetDisplayName(moderator.displayName, false, 0);
        }
    }
}

void ResultGamePagePanelBase::OnMicrophoneSelect() {
    auto* controller = controllerBase();
    if (!controller || !_voiceOn) return;
    controller->ActiveVoice();
    MarkSpeaking(controller->MyUserId(), true);
}

void ResultGamePagePanelBase::OnMicrophoneDeselect() {
    auto* controller = controllerBase();
    if (!controller || !_voiceOn) return;
    controller->DectiveVoice();
    MarkSpeaking(controller->MyUserId(), false);
}

void ResultGamePagePanelBase::UsersVoiceDataReceived(const ResultGamePageControllerBase::VoiceData& data) {
    auto* controller = controllerBase();
    if (!controller) return;
    const bool moderator = controller->AmIModerator();
    for (const auto& entry : data) {
        // For a viewer who is not a moderator the flag is emptied, which hides the row's can-speak
        // button; the voice data itself is applied for both kinds of viewer.
        MarkCanSpeak(entry.userId, moderator ? std::optional(entry.isOpen) : std::nullopt);
        controller->ApplyVoiceData(entry);
    }
}

void ResultGamePagePanelBase::Closed() {
    auto* controller = controllerBase();
    if (!_endsTheGame || !_setResulted || !controller) {
        PagePanel::Closed();
        return;
    }
    // A leave is already pending, so a second close is dropped instead of sending another one.
    if (_leaving) return;
    _leaving = true;
    controller->Leave([self = engine::MakeRef(*this)] {
        auto* panel = self.Get();
        if (!panel) return;
        panel->_leaving = false;
        // The qualified call skips this class's override. A virtual call would find _setResulted
        // still true and _leaving just cleared, and would start another leave.
        panel->PagePanel::Closed();
        if (auto* c = panel->controllerBase(); c && panel->refreshesAfterLeave()) c->GetGameData();
    });
}

void ResultGamePagePanelBase::OnClose() {
    _setResulted = false;
    auto* controller = controllerBase();
    // A history page is emptied at once; over a table the old rows stay until the next OnOpen
    // resets them.
    if (!_endsTheGame || !controller) {
        ResetValues();
        return;
    }
    // Cleared before the button is reset, so a deselect raised by that reset returns early in
    // OnMicrophoneDeselect and does not reach the controller.
    _voiceOn = false;
    if (_microphoneButton) _microphoneButton->ResetToStart();
    controller->SetNullCurrentGame();
    controller->OpenHomePage();
    controller->StopNetworkClient();
    controller->StopGameHub();
    controller->GetGameData();
    controller->SetNullEventVoice();
}

}  // namespace Mafia::Presentation::Main::Game::Result
