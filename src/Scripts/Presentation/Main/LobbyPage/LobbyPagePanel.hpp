#pragma once
// The lobby room: the panel a player sees after joining or creating a friendly lobby. It shows
// the lobby's seats (laid out by the lobby's size), title, mode and level, offers the buttons of
// the player's role (the owner starts, the others mark themselves ready, everybody seated likes
// and dislikes and talks by push-to-talk, a ghost removes the lobby), follows the main hub's
// lobby messages, and hands the player over to the mode's table once the game's hub connects.
//
// Closing the room leaves the lobby (the leave request when the player is a member), unless
// the member's profile opened over it; a failed leave offers retry or cancel, and cancel
// closes the room all the same.
//
// Its parts: "_startButton", "_getBannedUsersButton", "_readyButton", "_notReadyButton",
// "_removeLobbyButton", "_likeButton", "_dislikeButton", "_microphoneButton", "_setupType",
// "_titleText", "_lobbyLevel", "_vipBackground", "_roleParent", "_playersParent" (whose seats,
// in order, are the two moderator seats and then the player seats); optional "_logo" (the
// lobby's logo by its skinId) and the trust header
// "_trustedLobby", "_notTrustedLobby" and "_lobbyTrustPopup". Editor data: the seat
// layouts by table size (entry i: seat i's position and scale) and the role-card templates.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanelController.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class LayoutLibrary;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::Dialogs {
class LogoLobby;
}
namespace Mafia::Presentation::Main::Game {
class LikeButton;
class DislikeButton;
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyLevelItemView;
class LobbyTrustPopup;
class NotTrustedLobby;
class TrustedLobby;
class LobbyPlayerItemView;
class MicrophoneButton;
class ProfilePagePanel;
class SetupTypeItemView;

class LobbyPagePanel : public Services::Navigation::PagePanel,
                       public engine::ui::IBindable,
                       public Core::MVC::IView<LobbyPagePanelController> {
public:
    using LobbyDetails = LobbyPagePanelController::LobbyDetails;
    using SeatLayout = LobbyPagePanelController::SeatLayout;
    static constexpr float kBackBlockTime = 0.4f;  // seconds of a fresh room without the back key

    void Inject(std::shared_ptr<LobbyPagePanelController> controller, std::shared_ptr<engine::DiContainer> container,
                std::shared_ptr<engine::ui::LayoutLibrary> layouts);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<LobbyPagePanelController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LobbyPagePanelController> value) override { _controller = std::move(value); }

    // The lobby the room opens for (its controller keeps it); none once the room has closed.
    void Enter(const LobbyDetails& details);
    const LobbyDetails* Lobby() const;
    // The room leaves its lobby as it closes (the page ends the lobby's voice session).
    engine::Event<> lobbyLeft;

    void RegisterOnClick();
    void SetData();
    void SetButtons();
    void SetSetupType();
    void SetTitle();
    void SelectSetupType();
    void Like();
    void Dislike();
    void SetReady(bool ready);
    void StartGame();
    void GetBannedUsers();
    void ShowRemoveLobbyDialogBox();
    void OnGetStats(const LobbyPagePanelController::Stats& stats);
    void Leave();
    void CompleteLobbyClose();
    void BaseClosed();
    void ActiveBack();
    void DeactiveBack();
    void SetLobbyTrustHeader(const LobbyDetails& details);
    void SetHubActions();
    void RemoveHubActions();
    void SetMicrophoneSettings();
    void ActiveVoice();
    void DeactiveVoice();
    void EndLobbyVoiceSession();
    void ResetLobbyDetailsAndGoToGamePage();

    // The layout a lobby of this many players uses (none below 5).
    const SeatLayout& LayoutFor(std::int32_t requiredUserCount) const;
    const std::vector<LobbyPlayerItemView*>& seats() const { return _players; }
    MicrophoneButton* microphoneButton() const { return _microphoneButton; }
    Dialogs::LogoLobby* logo() const { return _logo; }
    TrustedLobby* trustedLobby() const { return _trustedLobby; }
    NotTrustedLobby* notTrustedLobby() const { return _notTrustedLobby; }
    LobbyTrustPopup* lobbyTrustPopup() const { return _lobbyTrustPopup; }
    engine::GameObject* roleParent() const { return _roleParent; }

    void set_5_6Transforms(SeatLayout v) { _5_6Transforms = std::move(v); }
    void set_7_8Transforms(SeatLayout v) { _7_8Transforms = std::move(v); }
    void set_9_10Transforms(SeatLayout v) { _9_10Transforms = std::move(v); }
    void set_11_12Transforms(SeatLayout v) { _11_12Transforms = std::move(v); }
    void set_13_14Transforms(SeatLayout v) { _13_14Transforms = std::move(v); }
    void set_15_16Transforms(SeatLayout v) { _15_16Transforms = std::move(v); }

protected:
    void Awake() override;
    void OnOpen() override;
    void Closed() override;

private:
    ProfilePagePanel* ProfilePanel() const;

    engine::ui::Button* _startButton = nullptr;
    engine::ui::Button* _getBannedUsersButton = nullptr;
    engine::ui::Button* _readyButton = nullptr;
    engine::ui::Button* _notReadyButton = nullptr;
    engine::ui::Button* _removeLobbyButton = nullptr;
    Game::LikeButton* _likeButton = nullptr;
    Game::DislikeButton* _dislikeButton = nullptr;
    MicrophoneButton* _microphoneButton = nullptr;
    SetupTypeItemView* _setupType = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    LobbyLevelItemView* _lobbyLevel = nullptr;
    engine::GameObject* _vipBackground = nullptr;
    engine::GameObject* _roleParent = nullptr;
    engine::GameObject* _playersParent = nullptr;
    std::vector<LobbyPlayerItemView*> _players;
    Dialogs::LogoLobby* _logo = nullptr;
    TrustedLobby* _trustedLobby = nullptr;
    NotTrustedLobby* _notTrustedLobby = nullptr;
    LobbyTrustPopup* _lobbyTrustPopup = nullptr;

    SeatLayout _5_6Transforms, _7_8Transforms, _9_10Transforms, _11_12Transforms, _13_14Transforms, _15_16Transforms;

    std::shared_ptr<LobbyPagePanelController> _controller;
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    engine::ScopedSubscription _handOver;          // the mode hub's connection, once
    engine::ScopedSubscription _microphoneUsable;  // the voice client's connection
    unsigned _openGeneration = 0;                  // a delayed unblock of an earlier room does nothing
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
