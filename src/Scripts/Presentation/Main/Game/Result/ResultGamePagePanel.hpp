#pragma once
// The result page of a finished game, one page for the three modes: the winning side, the
// game's length, the moderators (as many as the layout has slots; the others are logged), one
// row per player by seat number, and, over a game table, the post-game voice: every voice is
// heard, the local player only while the microphone is held (the button shows for those who
// took part and for the administrator account), a moderator of the game opens and closes the
// players' microphones, a row's avatar reports its player.
//
// Over a game table ("endsTheGame"), closing it (the back key, or the table when the server
// removes the game) leaves the game first once the result has arrived; either way the close
// then ends like every way out of a table (no current game, the home page alone, no voice
// client, no game hub, no voice listeners) and the account data is fetched again, so a result
// closed while it still waits for its history goes home too. In the profile's game history the
// same page shows a past game without voice, microphone, report or speaking actions; closing it
// returns to the history and empties it.
//
// A mode's page is a ResultGamePagePanel<Traits>; its traits give the history record, the row,
// the list and its controller. Its parts: "_scroll", "_winnerText", "_timer",
// "_microphoneButton", "_closeButton" (optional: it goes back as the back key does, which
// closes the page); editor lists "moderatorsAvatar" and "moderatorsDisplayName" (one slot
// pair per moderator), "administratorUserId" (2 unless the layout says otherwise) and
// "endsTheGame".

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGamePageController.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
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

namespace Mafia::Presentation::Main::Game::Result {

// What the page does without knowing its mode.
class ResultGamePagePanelBase : public Services::Navigation::PagePanel, public engine::ui::IBindable {
public:
    static constexpr const char* kWaitText = "منتظر بمانید";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The profile's history asks for a past game by its id.
    virtual void GetGameHistory(const std::string& gameId) = 0;

    // Goes back as the back key does (the page's close control).
    void CloseWithMe();
    // The microphone's press and release.
    void OnMicrophoneSelect();
    void OnMicrophoneDeselect();

    bool setResulted() const { return _setResulted; }
    std::optional<Domain::Enums::GameResult> mafiaWin() const { return _mafiaWin; }
    bool endsTheGame() const { return _endsTheGame; }
    Plugins::PersianSupport::PersianText* winnerText() const { return _winnerText; }
    LobbyPage::MicrophoneButton* microphoneButton() const { return _microphoneButton; }

    void set_moderatorsAvatar(std::vector<User::AvatarItemView*> value) { _moderatorsAvatar = std::move(value); }
    void set_moderatorsDisplayName(std::vector<User::DisplayName*> value) { _moderatorsDisplayName = std::move(value); }
    void set_administratorUserId(std::int64_t value) { _administratorUserId = value; }
    void set_endsTheGame(bool value) { _endsTheGame = value; }

    Plugins::PersianSupport::PersianText* _winnerText = nullptr;
    Game::ResultGameTimer* _timer = nullptr;
    LobbyPage::MicrophoneButton* _microphoneButton = nullptr;
    std::vector<User::AvatarItemView*> _moderatorsAvatar;
    std::vector<User::DisplayName*> _moderatorsDisplayName;

protected:
    void Awake() override;
    void Closed() override;
    void OnOpen() override;
    void OnClose() override;

    // The waiting banner, no duration, no rows, no moderators.
    void ResetValues();
    // The microphone for the administrator and for those who took part.
    void ShowMicrophone(bool tookPart);
    // The parts every record has: the banner (none keeps it), the duration and the moderators.
    void ShowRecord(std::optional<std::string> banner, Domain::Enums::GameResult result, const Core::Time::TimeSpan& time,
                    const std::vector<Services::Game::Models::ModeratorGameHistoryModel>& moderators);

    virtual ResultGamePageControllerBase* controllerBase() const = 0;
    virtual void ClearRows() = 0;
    // The list's three actions; the history wires only the score details.
    virtual void BindRowActions(bool withVoice) = 0;
    virtual void MarkSpeaking(std::int64_t userId, bool speaking) = 0;
    virtual void MarkCanSpeak(std::int64_t userId, std::optional<bool> canSpeak) = 0;
    // Whether the account data is fetched again also once the leave succeeded.
    virtual bool refreshesAfterLeave() const { return false; }

private:
    void HideModerators();
    void UsersVoiceDataReceived(const ResultGamePageControllerBase::VoiceData& data);

    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    bool _setResulted = false;
    bool _leaving = false;
    bool _endsTheGame = false;
    bool _voiceOn = false;
    std::optional<Domain::Enums::GameResult> _mafiaWin;
    std::int64_t _administratorUserId = 2;
    engine::ui::Button* _closeButton = nullptr;
    engine::ScopedSubscription _closeClicked;
};

template <class TTraits>
class ResultGamePagePanel : public ResultGamePagePanelBase, public Core::MVC::IView<ResultGamePageController<TTraits>> {
public:
    using Controller = ResultGamePageController<TTraits>;
    using Model = typename TTraits::Model;
    using Row = typename TTraits::Row;
    using History = typename TTraits::History;
    using Scroll = typename TTraits::Scroll;
    using Role = decltype(Row{}.role);

    void InjectDependencies(engine::DiContainer& container) override {
        ResultGamePagePanelBase::InjectDependencies(container);
        set_controller(container.Resolve<Controller>());
    }
    void BindFields(engine::ui::FieldBinder& binder) override {
        ResultGamePagePanelBase::BindFields(binder);
        binder.Bind("_scroll", _scroll);
    }

    std::shared_ptr<Controller> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<Controller> value) override { _controller = std::move(value); }

    // The table's finished game: its history asked for, the microphone by who took part.
    void GetGameHistory(const std::shared_ptr<Model>& model) {
        if (!model || !_controller) return;
        _model = model;
        Fetch(model->id);
        ShowMicrophone(model->player.has_value() || model->moderator.has_value());
    }
    void GetGameHistory(const std::string& gameId) override { Fetch(gameId); }

    void SetResult(const History& history) {
        const auto me = _controller ? _controller->MyUserId() : 0;
        _myRole.reset();
        if constexpr (TTraits::kKeepsOwnRole)
            for (const auto& player : history.players)
                if (player.id == me) {
                    _myRole = player.role;
                    break;
                }
        const bool moderator = endsTheGame() && _controller && _controller->AmIModerator();
        if (_scroll) _scroll->SetData(moderator, _myRole, BySeatNumber(history.players));
        ShowRecord(WinnerText(history.result, TTraits::kSerialKillerWins), history.result, history.time, history.moderators);
    }

    Scroll* scroll() const { return _scroll; }
    // The viewer's own role in the shown game; none when the viewer did not play in it.
    std::optional<Role> myRole() const { return _myRole; }

    Scroll* _scroll = nullptr;

protected:
    ResultGamePageControllerBase* controllerBase() const override { return _controller.get(); }
    void ClearRows() override {
        if (_scroll) _scroll->Clear();
    }
    void BindRowActions(bool withVoice) override {
        if (!_scroll) return;
        _scroll->onClickInfoButton = [this](const Row& row) {
            if (_controller) _controller->ShowScoreDetailsDialogBox(row);
        };
        _scroll->onClickCanSpeakButton = nullptr;
        _scroll->onClickReportButton = nullptr;
        if (!withVoice) return;
        _scroll->onClickCanSpeakButton = [this](const Row& row) {
            if (_controller) _controller->SetCanSpeak(row);
        };
        _scroll->onClickReportButton = [this](const Row& row) {
            if (_controller) _controller->ShowReportDialogBox(row);
        };
    }
    void MarkSpeaking(std::int64_t userId, bool speaking) override {
        if (auto* row = _scroll ? _scroll->FindRow(userId) : nullptr) {
            row->isSpeaking = speaking;
            _scroll->RefreshShownRows();
        }
    }
    void MarkCanSpeak(std::int64_t userId, std::optional<bool> canSpeak) override {
        if (auto* row = _scroll ? _scroll->FindRow(userId) : nullptr) {
            row->canSpeak = canSpeak;
            _scroll->RefreshShownRows();
        }
    }
    bool refreshesAfterLeave() const override { return TTraits::kRefreshesAfterLeave; }

private:
    void Fetch(const std::string& gameId) {
        if (!_controller) return;
        _controller->GetGameHistory(gameId, [self = engine::MakeRef(*this)](const History& history) {
            if (auto* panel = self.Get(); panel && panel->opened()) panel->SetResult(history);
        });
    }

    std::shared_ptr<Controller> _controller;
    std::shared_ptr<Model> _model;
    std::optional<Role> _myRole;
};

}  // namespace Mafia::Presentation::Main::Game::Result
