/*
 * Runs the lobby room: it lays out the seats, shows the buttons the player's role allows, and
 * passes clicks to its controller, which holds the lobby model. Enter must supply the details
 * before the panel opens. OnOpen then either sets up a fresh room, resumes after the profile panel
 * or goes straight back, depending on two controller flags that Closed and OnGetStats also use. A
 * room ends either through Leave, which finishes once the controller has answered, or through the
 * hand-over to a table page when the mode's hub connects.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableEntry.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/Dialogs/LogoLobby.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPlayerItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyTrustHeader.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/LobbyPage/ProfilePagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeRoleCard.hpp"
#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Input.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::LobbyUserType;
using Domain::Enums::SetupType;

void LobbyPagePanel::Inject(std::shared_ptr<LobbyPagePanelController> controller,
                            std::shared_ptr<engine::DiContainer> container,
                            std::shared_ptr<engine::ui::LayoutLibrary> layouts) {
    _controller = std::move(controller);
    _container = std::move(container);
    // The container and the layouts are kept for the role card, which is built only when the setup
    // type is clicked.
    _layouts = std::move(layouts);
}

void LobbyPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &LobbyPagePanel::Inject);
}

void LobbyPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    // The widgets taken with Bind are used below without null checks, so a layout has to provide
    // them; those taken with BindOptional are checked before each use.
    binder.Bind("_startButton", _startButton);
    binder.Bind("_getBannedUsersButton", _getBannedUsersButton);
    binder.Bind("_readyButton", _readyButton);
    binder.Bind("_notReadyButton", _notReadyButton);
    binder.Bind("_removeLobbyButton", _removeLobbyButton);
    binder.Bind("_likeButton", _likeButton);
    binder.Bind("_dislikeButton", _dislikeButton);
    binder.Bind("_microphoneButton", _microphoneButton);
    binder.Bind("_setupType", _setupType);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_lobbyLevel", _lobbyLevel);
    binder.Bind("_vipBackground", _vipBackground);
    binder.Bind("_roleParent", _roleParent);
    binder.Bind("_playersParent", _playersParent);
    binder.BindOptional("_logo", _logo);
    binder.BindOptional("_trustedLobby", _trustedLobby);
    binder.BindOptional("_notTrustedLobby", _notTrustedLobby);
    binder.BindOptional("_lobbyTrustPopup", _lobbyTrustPopup);
    // Cleared so that binding again doesn't list a seat twice. Child order matters: the index in
    // this list is the seat number that SetData uses.
    _players.clear();
    if (_playersParent)
        for (auto& child : _playersParent->children())
            if (auto* seat = child->GetComponent<LobbyPlayerItemView>()) _players.push_back(seat);
}

ProfilePagePanel* LobbyPagePanel::ProfilePanel() const {
    // The profile panel belongs to the page, not to this room, so the search starts at the page's
    // object.
    return parentPage ? parentPage->gameObject().GetComponentInChildren<ProfilePagePanel>(true) : nullptr;
}

// Tests from the largest size down, so the first match is the right pair: 8 fails the tests for
// 15, 13, 11 and 9 and takes _7_8Transforms. Anything above 16 also uses the last layout, and
// fewer than 5 gives an empty one. That one is static because a reference to it is returned.
const LobbyPagePanel::SeatLayout& LobbyPagePanel::LayoutFor(std::int32_t requiredUserCount) const {
    static const SeatLayout none;
    if (requiredUserCount >= 15) return _15_16Transforms;
    if (requiredUserCount >= 13) return _13_14Transforms;
    if (requiredUserCount >= 11) return _11_12Transforms;
    if (requiredUserCount >= 9) return _9_10Transforms;
    if (requiredUserCount >= 7) return _7_8Transforms;
    if (requiredUserCount >= 5) return _5_6Transforms;
    return none;
}

// ---- wiring (once: the panel lives as long as the application)

void LobbyPagePanel::Awake() {
    // The handlers look up the controller and the lobby when clicked, so wiring them once serves
    // every lobby shown later.
    _subscriptions.push_back(_readyButton->onClick.SubscribeScoped([this] { SetReady(true); }));
    _subscriptions.push_back(_notReadyButton->onClick.SubscribeScoped([this] { SetReady(false); }));
    _subscriptions.push_back(_startButton->onClick.SubscribeScoped([this] { StartGame(); }));
    _subscriptions.push_back(_getBannedUsersButton->onClick.SubscribeScoped([this] { GetBannedUsers(); }));
    _subscriptions.push_back(_removeLobbyButton->onClick.SubscribeScoped([this] { ShowRemoveLobbyDialogBox(); }));
    _likeButton->onClick = [this] { Like(); };
    _dislikeButton->onClick = [this] { Dislike(); };
    _microphoneButton->onSelect = [this] { ActiveVoice(); };
    _microphoneButton->onDeselect = [this] { DeactiveVoice(); };
    _lobbyLevel->onClick = [this] {
        // Lobby() gives a result only when a controller is held, so the controller needs no check
        // of its own here.
        if (const auto* lobby = Lobby()) _controller->GetLobbyLevels(lobby->id);
    };
    _setupType->onClick = [this](SetupTypeItemView&) { SelectSetupType(); };
}

void LobbyPagePanel::RegisterOnClick() {
    // The clicks are wired once; what changes with the lobby is its VIP look.
    const auto* lobby = Lobby();
    _vipBackground->SetActive(lobby && lobby->isVip);
}

const LobbyPagePanel::LobbyDetails* LobbyPagePanel::Lobby() const {
    // Points to the model the controller holds, so don't keep the pointer across a call that may
    // replace or clear it; the methods here fetch it anew.
    return _controller && _controller->lobbyDetailsModel ? &*_controller->lobbyDetailsModel : nullptr;
}

void LobbyPagePanel::Enter(const LobbyDetails& details) {
    if (_controller) _controller->Enter(details);
}

// ---- opening and closing

void LobbyPagePanel::OnOpen() {
    if (!_controller) return;
    engine::ui::Input::set_multiTouchEnabled(true);
    if (_lobbyTrustPopup) _lobbyTrustPopup->OpenPage();
    // Set on every opening, including the return from the profile, because BaseClosed clears it
    // each time.
    _controller->onLobbyDetailsUpdated = [this](const LobbyDetails& details) { SetLobbyTrustHeader(details); };
    // A request to leave as soon as the room shows again. Both flags are cleared before going
    // back: a remaining isActiveBack would send the next opening back too, and a remaining
    // profilePageOpend would make Closed skip Leave.
    if (_controller->isActiveBack) {
        ActiveBack();
        _controller->isActiveBack = false;
        _controller->profilePageOpend = false;
        _controller->NabigationServiceBack();
        return;
    }
    // Back from the profile the player never left the lobby, so seats, hub listeners and
    // microphone stay as they are; only the trust header is refreshed.
    if (_controller->profilePageOpend) {
        _controller->profilePageOpend = false;
        if (const auto* lobby = Lobby()) SetLobbyTrustHeader(*lobby);
    } else {
        DeactiveBack();
        // Ties the delayed unblocking to this opening. If the room is opened again before the
        // delay ends, the counter goes from 1 to 2 and the first timer does nothing, so it can't
        // cut the second opening's block short.
        const unsigned generation = ++_openGeneration;
        _controller->DelayedRun(
            [ref = engine::MakeRef(*this), generation] {
                auto* panel = ref.Get();
                if (panel && panel->_openGeneration == generation) panel->ActiveBack();
            },
            kBackBlockTime);
        RegisterOnClick();
        SetData();
        if (const auto* lobby = Lobby()) SetLobbyTrustHeader(*lobby);
        // Must follow SetData, which hands the seat views to the controller.
        _controller->ShowPlayers();
        SetButtons();
        SetSetupType();
        SetHubActions();
        SetTitle();
        if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
        SetMicrophoneSettings();
        // Assigned rather than added, so a callback from an earlier opening is replaced and each
        // event is handled once.
        _controller->onSetButtons = [this] { SetButtons(); };
        _controller->onGetStats = [this](const LobbyPagePanelController::Stats& stats) { OnGetStats(stats); };
        _controller->MuteMySelf();
    }
    _likeButton->ResetValues();
    _dislikeButton->ResetValues();
}

void LobbyPagePanel::Closed() {
    // Opening the profile closes this panel while the player is still in the lobby. Only the
    // visible part is closed then; voice, hub listeners and the lobby model are kept for the
    // return.
    if (_controller && _controller->profilePageOpend) {
        BaseClosed();
        return;
    }
    // A room that never opened (its page closing the panels it does not show) holds nothing.
    if (!opened()) {
        BaseClosed();
        return;
    }
    Leave();
}

void LobbyPagePanel::Leave() {
    // Listeners and voice go first, so hub events that arrive while the controller is still
    // leaving no longer reach a room that is closing.
    RemoveHubActions();
    EndLobbyVoiceSession();
    // Without an own user in the lobby there is nobody to sign out, so the close completes at
    // once.
    if (!_controller || !_controller->MyUser()) {
        CompleteLobbyClose();
        return;
    }
    // The panel stays open until the controller reports back, since PagePanel::Closed is reached
    // only through the callback. The reference covers a panel destroyed in the meantime.
    _controller->Leave([ref = engine::MakeRef(*this)] {
        if (auto* panel = ref.Get()) panel->CompleteLobbyClose();
    });
}

void LobbyPagePanel::CompleteLobbyClose() {
    if (_controller) _controller->SetNullData();
    // A fresh opening paused the player. The music is started again only if it isn't already
    // playing, so a running track doesn't restart.
    if (auto* player = Audios::AudioPlayer::instance())
        if (!player->musicAudioSource || !player->musicAudioSource->isPlaying()) player->PlayAudioBackgroundMusic();
    BaseClosed();
}

void LobbyPagePanel::BaseClosed() {
    // The callback captures this panel, so it is dropped before the panel closes.
    if (_controller) _controller->onLobbyDetailsUpdated = nullptr;
    if (_lobbyTrustPopup) _lobbyTrustPopup->ClosePage();
    // Undoes the switch made in OnOpen, as the setting belongs to the engine's input and not to
    // this panel.
    engine::ui::Input::set_multiTouchEnabled(false);
    PagePanel::Closed();
}

void LobbyPagePanel::ActiveBack() {
    if (navigationService) navigationService->set_Blocked(false);
}

void LobbyPagePanel::DeactiveBack() {
    if (navigationService) navigationService->set_Blocked(true);
}

void LobbyPagePanel::SetLobbyTrustHeader(const LobbyDetails& details) {
    // The two headers take each other's place, so with either one absent neither is touched and
    // the popup is made unavailable.
    if (!_trustedLobby || !_notTrustedLobby) {
        if (_lobbyTrustPopup) _lobbyTrustPopup->SetAvailable(false);
        return;
    }
    // The presence of the value decides, not its size: a requirement of 0 hours still shows the
    // trusted header. The value is read below only when it is present.
    const bool required = details.requiredHoursToActivateTrusted.has_value();
    if (_lobbyTrustPopup) _lobbyTrustPopup->SetAvailable(required);
    _trustedLobby->gameObject().SetActive(required);
    _notTrustedLobby->gameObject().SetActive(!required);
    if (required)
        _trustedLobby->SetData(details.currentMonthPlayedHours, *details.requiredHoursToActivateTrusted);
    else
        _notTrustedLobby->SetData(details.currentMonthPlayedHours);
}

// ---- the lobby's look

void LobbyPagePanel::SetData() {
    const auto* lobby = Lobby();
    if (!lobby) return;
    // Hides every seat first, so places used by an earlier, larger lobby don't stay visible.
    for (auto* seat : _players) seat->gameObject().SetActive(false);
    // The seat count is passed along because each place.seat indexes _players unchecked and must
    // be below its size. Lobbies for fewer than 5 players hand over an empty layout.
    for (const auto& place : _controller->PlanSeats(LayoutFor(lobby->requiredUserCount), _players.size())) {
        auto& object = _players[place.seat]->gameObject();
        object.SetActive(true);
        if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
            rect->set_localScale({place.scale, place.scale, 1});
            rect->set_anchoredPosition({place.x, place.y});
        }
    }
    // Shares pointers to the seat views, which still belong to the scene; ShowPlayers is called
    // after this.
    _controller->players = _players;
    _lobbyLevel->set_Level(lobby->level);
    if (_logo) _logo->set_id(lobby->skinId);
}

void LobbyPagePanel::SetButtons() {
    const auto* me = _controller ? _controller->MyUser() : nullptr;
    // Without an own user the type is empty and equals no role, so every button below is hidden.
    const auto type = me ? std::optional<LobbyUserType>(me->type) : std::nullopt;
    const bool owner = type == LobbyUserType::LobbyManager;
    const bool member = type == LobbyUserType::User || type == LobbyUserType::Moderator;
    const bool ghost = type == LobbyUserType::Ghost;
    _startButton->gameObject().SetActive(owner);
    _getBannedUsersButton->gameObject().SetActive(owner);
    // The user is read only when member is true, which implies that it exists. A moderator who is
    // ready thus sees the not-ready, microphone, like and dislike buttons.
    _readyButton->gameObject().SetActive(member && !me->isReady);
    _notReadyButton->gameObject().SetActive(member && me->isReady);
    _microphoneButton->gameObject().SetActive(owner || member);
    _removeLobbyButton->gameObject().SetActive(ghost);
    _likeButton->SetActive(owner || member);
    _dislikeButton->SetActive(owner || member);
}

void LobbyPagePanel::SetSetupType() {
    const auto* lobby = Lobby();
    if (!lobby) return;
    _setupType->set_setupTypeTitle(std::nullopt);
    _setupType->set_setupType(lobby->setupType);
}

void LobbyPagePanel::SetTitle() {
    if (const auto* lobby = Lobby()) _titleText->set_persianText(lobby->title);
}

void LobbyPagePanel::SelectSetupType() {
    const auto* data = Lobby();
    // The card needs a lobby, a parent to sit under and the two injected services; without any one
    // of them the click does nothing.
    if (!data || !_layouts || !_container || !_roleParent) return;
    Game::Table::ShowModeRoleCard(data->setupType, data->customGameRoles, *_roleParent, *_layouts, *_container, "The lobby room");
}

// ---- the buttons

void LobbyPagePanel::Like() {
    if (_controller) _controller->SendLike();
    // The timer started here is the other button's; OnOpen resets both. Dislike mirrors this.
    _dislikeButton->StartTimer();
}

void LobbyPagePanel::Dislike() {
    if (_controller) _controller->SendDislike();
    _likeButton->StartTimer();
}

void LobbyPagePanel::SetReady(bool ready) {
    // The ready buttons swap only when the controller calls back, not at the click, so they follow
    // the state it holds. The reference guards against the panel being gone by then.
    if (_controller) _controller->SetReady(ready, [ref = engine::MakeRef(*this)] {
        if (auto* panel = ref.Get()) panel->SetButtons();
    });
}

void LobbyPagePanel::StartGame() {
    if (_controller) _controller->StartGame();
}

void LobbyPagePanel::GetBannedUsers() {
    if (_controller) _controller->GetBannedUsers();
}

void LobbyPagePanel::ShowRemoveLobbyDialogBox() {
    if (_controller) _controller->ShowRemoveLobbyDialogBox();
}

void LobbyPagePanel::OnGetStats(const LobbyPagePanelController::Stats& stats) {
    // Stats are delivered through a callback and may arrive after the room has closed; they must
    // not open the profile then.
    if (!opened() || !_controller) return;
    auto* profile = ProfilePanel();
    if (!profile) {
        engine().log().Error("The lobby page has no profile panel");
        return;
    }
    // The profile may be opened while the block from a fresh opening is still on, so it is lifted
    // here.
    ActiveBack();
    // Has to be set before OpenPagePanel: Closed reads it to tell a visit to the profile from
    // leaving the lobby.
    _controller->profilePageOpend = true;
    profile->SetStats(stats);
    if (navigationService) navigationService->OpenPagePanel(*profile);
}

// ---- voice and the hand-over

void LobbyPagePanel::SetHubActions() {
    if (!_controller) return;
    _controller->SetHubActions();
    // Reset before the early return, so a lobby whose mode has no hub doesn't keep the listener of
    // the previous one.
    _handOver.Reset();
    const auto* lobby = Lobby();
    auto* hub = lobby ? _controller->ModeHub(lobby->setupType) : nullptr;
    if (!hub) return;
    // Runs once: the hand-over's first step removes it with the room's other listeners.
    _handOver = hub->onConnected().SubscribeScoped([this] { ResetLobbyDetailsAndGoToGamePage(); });
}

void LobbyPagePanel::RemoveHubActions() {
    if (_controller) _controller->RemoveHubActions();
    _handOver.Reset();
}

void LobbyPagePanel::SetMicrophoneSettings() {
    // Each fresh room starts with the microphone unusable; the listener below enables it once the
    // voice client connects.
    _microphoneButton->ResetToStart();
    _microphoneButton->set_isActive(false);
    // Replaced on every fresh room, never added to.
    _microphoneUsable.Reset();
    if (_controller)
        _microphoneUsable = _controller->OnVoiceClientConnect([ref = engine::MakeRef(*_microphoneButton)] {
            if (auto* button = ref.Get()) button->set_isActive(true);
        });
}

void LobbyPagePanel::ActiveVoice() {
    if (_controller) _controller->ActiveVoice();
}

void LobbyPagePanel::DeactiveVoice() {
    if (_controller) _controller->DectiveVoice();
}

// The voice session belongs to the page's controller, so the room only signals; LobbyPage listens
// and ends the session.
void LobbyPagePanel::EndLobbyVoiceSession() { lobbyLeft.Invoke(); }

void LobbyPagePanel::ResetLobbyDetailsAndGoToGamePage() {
    ActiveBack();
    if (_lobbyTrustPopup) _lobbyTrustPopup->ClosePage();
    // Removed before the table page opens, so the room's listeners don't react to events meant for
    // the table.
    RemoveHubActions();
    if (_controller) _controller->MuteAll();
    _microphoneButton->ResetToStart();
    // The model hasn't been cleared by the steps above, so the lobby's mode can still choose the
    // table page. A mode without one opens nothing.
    const auto* lobby = Lobby();
    const auto page = lobby ? Game::Table::TablePageOf(lobby->setupType) : std::nullopt;
    if (page && navigationService) Game::Table::OpenTablePage(*navigationService, *page, engine().log());
    if (_controller) {
        // The next lobby has to start as a fresh room: a remaining profilePageOpend would make
        // OnOpen skip the seats, buttons and hub listeners.
        _controller->isActiveBack = false;
        _controller->profilePageOpend = false;
    }
}

}  // namespace Mafia::Presentation::Main::LobbyPage
