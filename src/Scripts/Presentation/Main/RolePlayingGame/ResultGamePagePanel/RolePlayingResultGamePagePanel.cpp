/*
 * Shows the result of a finished game and keeps its voices running until the page is closed.
 * OnOpen resets the widgets and connects rows, microphone and voice events to the controller;
 * GetRolePlayingGameHistory then asks for the history, and SetResult fills the banner, rows, timer
 * and moderators. Voice events change the row models in the scroll controller, which are then
 * redrawn. Closing depends on whether a result has arrived: with one, the game is left first and
 * the panel closes afterwards.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGameScrollController.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

// The controller is required and the debugger optional; SetResult tests the latter before logging.
void RolePlayingResultGamePagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
    set_controller(container.Resolve<RolePlayingResultGamePageController>());
}

void RolePlayingResultGamePagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_scroll", _scroll);
    binder.Bind("_winnerText", _winnerText);
    binder.Bind("_timer", _timer);
    binder.Bind("_microphoneButton", _microphoneButton);
}

// Hides an avatar's parent where it has one, so whatever surrounds the picture goes with it.
// SetResult must show the same object again.
void RolePlayingResultGamePagePanel::HideModerators() {
    for (auto* avatar : _moderatorsAvatar)
        if (avatar) {
            auto* holder = avatar->gameObject().parent();
            (holder ? *holder : avatar->gameObject()).SetActive(false);
        }
    for (auto* name : _moderatorsDisplayName)
        if (name) name->gameObject().SetActive(false);
}

void RolePlayingResultGamePagePanel::OnOpen() {
    // Until SetResult raises this flag, Closed shuts the panel without leaving the game.
    _setResulted = false;
    _leaving = false;
    if (_winnerText) _winnerText->set_persianText(kWaitText);
    if (_timer) _timer->ResetValues();
    if (_scroll) _scroll->Clear();
    HideModerators();
    _microphoneButton->ResetToStart();
    _microphoneButton->onSelect = [this] { OnMicrophoneSelect(); };
    _microphoneButton->onDeselect = [this] { OnMicrophoneDeselect(); };
    if (_scroll) {
        _scroll->onClickInfoButton = [this](const Row& row) {
            if (_controller) _controller->ShowScoreDetailsDialogBox(row);
        };
        _scroll->onClickCanSpeakButton = [this](const Row& row) {
            if (_controller) _controller->SetCanSpeak(row);
        };
        _scroll->onClickReportButton = [this](const Row& row) {
            if (_controller) _controller->ShowReportDialogBox(row);
        };
    }
    if (!_controller) return;
    // The callbacks are set before SetEventVoice subscribes, so an event that fires at once
    // already finds them.
    _controller->onPlayerStartedSpeaking = [this](const Services::VoiceChat::VoicePlayer& p) { SetSpeaking(p, true); };
    _controller->onPlayerStoppedSpeaking = [this](const Services::VoiceChat::VoicePlayer& p) { SetSpeaking(p, false); };
    _controller->onUsersVoiceDataReceived = [this](const RolePlayingResultGamePageController::VoiceData& data) {
        UsersVoiceDataReceived(data);
    };
    // Opens everyone else's voice and mutes the user's own, which waits for the microphone button.
    _controller->UnMuteAll();
    _controller->SetEventVoice();
}

void RolePlayingResultGamePagePanel::GetRolePlayingGameHistory(const std::shared_ptr<Model>& model) {
    if (!model || !_controller) return;
    _RolePlayingGameModelService = model;
    // A weak reference: if the panel is destroyed before the answer comes, the history is ignored.
    _controller->GetRolePlayingGameHistory(model->id, [self = engine::MakeRef(*this)](const RolePlayingHistory& h) {
        if (auto* panel = self.Get()) panel->SetResult(h);
    });
    // A mere spectator gets no microphone. It is shown to a player, a moderator or the
    // administrator's account, even when the latter took no part.
    const bool tookPart = model->player.has_value() || model->moderator.has_value();
    _microphoneButton->gameObject().SetActive(_controller->MyUserId() == _administratorUserId || tookPart);
}

void RolePlayingResultGamePagePanel::SetResult(const RolePlayingHistory& history) {
    // An unknown result leaves the waiting text and _mafiaWin untouched, while the rest of the
    // page is still filled.
    if (auto text = WinnerText(history.result)) {
        if (_winnerText) _winnerText->set_persianText(*text);
        _mafiaWin = history.result;
    }
    const auto me = _controller ? _controller->MyUserId() : 0;
    // Stays empty when the viewer is not among the players, as for a moderator.
    std::optional<Domain::Enums::RolePlayingGameRole> myRole;
    for (const auto& player : history.players)
        if (player.id == me) {
            myRole = player.role;
            break;
        }
    if (_scroll) _scroll->SetData(_controller && _controller->AmIModerator(), myRole, BySeatNumber(history.players));
    if (_timer) _timer->Set(history.time.ticks());
    // From here on Closed has to leave the game before the panel may shut.
    _setResulted = true;

    // Starts from hidden slots, so a second result with fewer moderators leaves no one from the
    // first on show.
    HideModerators();
    // A slot needs both an avatar and a name: 2 avatars and 3 names make 2 slots, so a third
    // moderator (k = 2) is logged if possible and skipped.
    const auto slots = std::min(_moderatorsAvatar.size(), _moderatorsDisplayName.size());
    for (std::size_t k = 0; k < history.moderators.size(); ++k) {
        const auto& moderator = history.moderators[k];
        if (k >= slots) {
            if (_debugger)
                _debugger->Log("The result page has no slot for the moderator " + std::to_string(moderator.id));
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

void RolePlayingResultGamePagePanel::OnMicrophoneSelect() {
    if (!_controller) return;
    _controller->ActiveVoice();
    // The mark is set on the model, not on the visible row; RefreshShownRows carries it to the
    // screen. The user's own mark follows the button directly instead of waiting for a speaking
    // event.
    if (auto* row = _scroll ? _scroll->FindRow(_controller->MyUserId()) : nullptr) row->isSpeaking = true;
    if (_scroll) _scroll->RefreshShownRows();
}

void RolePlayingResultGamePagePanel::OnMicrophoneDeselect() {
    if (!_controller) return;
    _controller->DectiveVoice();
    if (auto* row = _scroll ? _scroll->FindRow(_controller->MyUserId()) : nullptr) row->isSpeaking = false;
    if (_scroll) _scroll->RefreshShownRows();
}

// A speaking event names a voice, not a user. The hub's voice list translates it: the entry whose
// voiceId equals the player's name gives the user id for the row. The search ends at that entry
// even if the user has no row, and an unlisted voice changes nothing.
void RolePlayingResultGamePagePanel::SetSpeaking(const Services::VoiceChat::VoicePlayer& player, bool speaking) {
    if (!player || !_controller || !_scroll) return;
    for (const auto& entry : _controller->mainHubService()->usersVoiceData) {
        if (entry.voiceId != player->name()) continue;
        if (auto* row = _scroll->FindRow(entry.userId)) {
            row->isSpeaking = speaking;
            _scroll->RefreshShownRows();
        }
        return;
    }
}

// Applies each entry twice over: to the row's speaking button and to the actual voice. A user
// without a row, such as a moderator, still has the voice switched.
void RolePlayingResultGamePagePanel::UsersVoiceDataReceived(const RolePlayingResultGamePageController::VoiceData& data) {
    if (!_controller) return;
    const bool moderator = _controller->AmIModerator();
    const auto me = _controller->MyUserId();
    auto& voice = _controller->voiceChatService();
    for (const auto& entry : data) {
        if (auto* row = _scroll ? _scroll->FindRow(entry.userId) : nullptr) {
            // Viewers who do not moderate get an absent flag, which hides the button.
            row->canSpeak = moderator ? std::optional(entry.isOpen) : std::nullopt;
            _scroll->RefreshShownRows();
        }
        // The row is already updated at this point, so a missing voice service, id or voice player
        // skips just the muting.
        if (!voice || entry.voiceId.empty()) continue;
        auto player = voice->GetPlayer(entry.voiceId);
        if (!player) continue;
        // Only the microphone unmutes the local player.
        if (entry.isOpen && entry.userId != me && !player->isLocal())
            voice->UnMute(player);
        else
            voice->Mute(player);
    }
}

// With no result yet, or no controller, the panel closes at once. Otherwise the close waits for
// Leave to call back, and _leaving swallows further presses meanwhile, so that one close sends one
// leave request.
void RolePlayingResultGamePagePanel::Closed() {
    if (!_setResulted || !_controller) {
        PagePanel::Closed();
        return;
    }
    if (_leaving) return;
    _leaving = true;
    _controller->Leave([self = engine::MakeRef(*this)] {
        auto* panel = self.Get();
        if (!panel) return;
        panel->_leaving = false;
        // Names the base version on purpose: a plain Closed() would run this override again and
        // start another leave.
        panel->PagePanel::Closed();
        if (panel->_controller) panel->_controller->GetGameData();
    });
}

// Ends everything the page kept alive: the current game, the network client, the game hub and,
// last, the voice subscriptions. Clearing the flag makes a later Closed take the direct path until
// a new result arrives.
void RolePlayingResultGamePagePanel::OnClose() {
    _setResulted = false;
    if (!_controller) return;
    _controller->SetNullCurrentGame();
    _controller->OpenHomePage();
    _controller->StopNetworkClient();
    _controller->StopGameHub();
    _controller->GetGameData();
    _controller->SetNullEventVoice();
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
