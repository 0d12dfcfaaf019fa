#pragma once
// The RolePlaying result page, a panel of the table's page opened when the game finishes: the
// winning side, the game's length, one row per player by seat number, the moderators, and the
// post-game voice (everybody heard, the local player only while the microphone is held; a
// moderator of the game opens and closes the players' microphones).
//
// Closing it (the back key, or the table when the server removes the game) leaves the game
// first once the result has arrived; the close then ends like every way out of a table (no
// current game, the home page alone, no voice client, no game hub, no voice listeners) and the
// account data is fetched again. Before the result it closes at once without leaving.
//
// Its parts: "_scroll", "_winnerText", "_timer", "_microphoneButton"; editor lists
// "moderatorsAvatar" and "moderatorsDisplayName" (one slot pair per moderator shown; a game
// with more moderators than slots shows the first ones) and "administratorUserId" (the account
// that hears every result page, 2 unless the layout says otherwise).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePageController.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Presentation::Main::Game {
class ResultGameTimer;
}
namespace Mafia::Presentation::Main::LobbyPage {
class MicrophoneButton;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingResultGameScrollController;

class RolePlayingResultGamePagePanel : public Services::Navigation::PagePanel,
                                       public engine::ui::IBindable,
                                       public Core::MVC::IView<RolePlayingResultGamePageController> {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using Row = RolePlayingResultGamePlayerModel;
    static constexpr const char* kWaitText = "منتظر بمانید";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<RolePlayingResultGamePageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<RolePlayingResultGamePageController> value) override {
        _controller = std::move(value);
    }

    // Asks for the history of the finished game the table hands over.
    void GetRolePlayingGameHistory(const std::shared_ptr<Model>& model);
    void SetResult(const RolePlayingHistory& history);

    // The microphone's press and release.
    void OnMicrophoneSelect();
    void OnMicrophoneDeselect();

    bool setResulted() const { return _setResulted; }
    std::optional<Domain::Enums::GameResult> mafiaWin() const { return _mafiaWin; }
    RolePlayingResultGameScrollController* scroll() const { return _scroll; }
    LobbyPage::MicrophoneButton* microphoneButton() const { return _microphoneButton; }

    void set_moderatorsAvatar(std::vector<User::AvatarItemView*> value) { _moderatorsAvatar = std::move(value); }
    void set_moderatorsDisplayName(std::vector<User::DisplayName*> value) { _moderatorsDisplayName = std::move(value); }
    void set_administratorUserId(std::int64_t value) { _administratorUserId = value; }

    RolePlayingResultGameScrollController* _scroll = nullptr;
    Plugins::PersianSupport::PersianText* _winnerText = nullptr;
    Game::ResultGameTimer* _timer = nullptr;
    LobbyPage::MicrophoneButton* _microphoneButton = nullptr;
    std::vector<User::AvatarItemView*> _moderatorsAvatar;
    std::vector<User::DisplayName*> _moderatorsDisplayName;

protected:
    void Closed() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void HideModerators();
    void SetSpeaking(const Services::VoiceChat::VoicePlayer& player, bool speaking);
    void UsersVoiceDataReceived(const RolePlayingResultGamePageController::VoiceData& data);

    std::shared_ptr<RolePlayingResultGamePageController> _controller;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    bool _setResulted = false;
    bool _leaving = false;
    std::optional<Domain::Enums::GameResult> _mafiaWin;
    std::shared_ptr<Model> _RolePlayingGameModelService;
    std::int64_t _administratorUserId = 2;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
