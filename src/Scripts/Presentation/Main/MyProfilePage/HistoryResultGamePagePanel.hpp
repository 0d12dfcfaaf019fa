#pragma once
// The result panels of the game history, one per mode, opened over the own profile from a
// history row: the winning side, the game's length, the moderators and every player by seat
// number with role and score. They have no voice, no microphone and no report or speaking
// actions; the back key returns to the profile. Closing one empties it (waiting text, no rows,
// no moderators), so a panel opened again shows nothing old until its fetch completes.
//
// A panel laid over a game table with "endsTheGame" set is that table's result page instead:
// closing it, once the result is shown, leaves the game first (a failed leave offers retry or
// cancel, and a game the server no longer knows counts as left) and then ends the table as
// every way out does: no game hub, no voice client, no voice-server listener, no current game,
// the home page, the game data refreshed.
//
// Its parts: "_scroll" (the player list), "_winnerText", "_timer", "_closeButton" (optional: it
// goes back as the back key does, which closes the panel); editor lists
// "moderatorsAvatar" and "moderatorsDisplayName" (one slot pair per moderator; a game with more
// moderators than slots shows the first ones).

#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::HubService {
class IHubService;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::Game {
class ResultGameTimer;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
class UserBackgroundView2;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::MyProfilePage {

// One player of a finished game as the history's result list shows it.
struct HistoryPlayerRow {
    std::int32_t number = 0;
    std::int64_t id = 0;
    std::string displayName{};
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::string roleName{};
    std::string roleIcon{};
    int sideIndex = 0;  // the role background: 0 citizen, 1 mafia, 2 independent
    std::optional<std::int32_t> score{};
    std::optional<std::int32_t> coinReward{};
    bool isMyRole = false;   // the signed-in player's own row
    int playerIndex = -1;    // the player's place in the record the row came from
};

// A row of the result list. Parts, each optional: "_numberText", "_displayName", "_avatar",
// "_roleNameText", "_roleIcon", "_scoreText", "_coinText", "_sideBackground", "_infoButton".
class HistoryPlayerItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    std::function<void(const HistoryPlayerRow&)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const HistoryPlayerRow& row);
    void RefreshCellView() override { SetData(_data); }
    // The info button shows only where the mode has a score-details dialog.
    void set_infoShown(bool shown);

protected:
    void Awake() override;

private:
    HistoryPlayerRow _data;
    Plugins::PersianSupport::PersianText* _numberText = nullptr;
    Plugins::PersianSupport::PersianText* _roleNameText = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    User::DisplayName* _displayName = nullptr;
    User::AvatarItemView* _avatar = nullptr;
    engine::ui::Image* _roleIcon = nullptr;
    User::UserBackgroundView2* _sideBackground = nullptr;
    engine::ui::Button* _infoButton = nullptr;
    engine::ScopedSubscription _clicked;
};

class HistoryPlayersScrollController : public ProfilePage::RowList<HistoryPlayerRow, HistoryPlayerItemView> {
public:
    static constexpr const char* kCellLayout = "Profile/HistoryPlayerItemView";
    bool infoShown = false;

protected:
    const char* cellLayout() const override { return kCellLayout; }
    float CellSize(int) const override { return 150; }
    void Fill(HistoryPlayerItemView& cell, const HistoryPlayerRow& row) override {
        cell.set_infoShown(infoShown);
        cell.SetData(row);
    }
};

// What the three panels share; a mode's panel says how to fetch, read and explain its record.
class HistoryResultGamePagePanelBase : public Services::Navigation::PagePanel, public engine::ui::IBindable {
public:
    static constexpr const char* kWaitText = "منتظر بمانید";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<Services::Game::IGameService> gameService,
                std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                std::shared_ptr<Services::Account::IAccountService> accountService,
                std::shared_ptr<Descriptors::RoleIconDescriptor> roles);

    // Asks the server for the game's record; the panel shows it when it arrives.
    virtual void GetGameHistory(const std::string& gameId) = 0;
    void ResetValues();
    // Goes back as the back key does (the panel's close control).
    void CloseWithMe();

    HistoryPlayersScrollController* scroll() const { return _scroll; }
    Plugins::PersianSupport::PersianText* winnerText() const { return _winnerText; }
    std::optional<Domain::Enums::GameResult> mafiaWin() const { return _mafiaWin; }

    // The result is on screen (until the panel closes).
    bool setResulted() const { return _mafiaWin.has_value(); }
    void set_endsTheGame(bool value) { _endsTheGame = value; }

    void set_moderatorsAvatar(std::vector<User::AvatarItemView*> value) { _moderatorsAvatar = std::move(value); }
    void set_moderatorsDisplayName(std::vector<User::DisplayName*> value) { _moderatorsDisplayName = std::move(value); }

protected:
    void Awake() override;
    void Closed() override;
    void OnClose() override;
    // The mode's game hub, which a table's result page stops when it closes.
    virtual std::shared_ptr<Services::HubService::IHubService> ResolveGameHub(engine::DiContainer&) { return nullptr; }

    // The parts every mode's record has.
    void ShowResult(Domain::Enums::GameResult result, std::vector<HistoryPlayerRow> rows,
                    const std::vector<Services::Game::Models::ModeratorGameHistoryModel>& moderators,
                    const Core::Time::TimeSpan& time);
    virtual const char* WinnerText(Domain::Enums::GameResult result) const;
    virtual void OnClickInfoButton(const HistoryPlayerRow&) {}
    virtual bool hasScoreDetails() const { return false; }

    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roles;

private:
    void HideModerators();

    bool _endsTheGame = false;
    bool _leaving = false;
    std::function<void()> _endTable;  // the table's exit steps, made at injection

    HistoryPlayersScrollController* _scroll = nullptr;
    Plugins::PersianSupport::PersianText* _winnerText = nullptr;
    Game::ResultGameTimer* _timer = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    engine::ScopedSubscription _closeClicked;
    std::vector<User::AvatarItemView*> _moderatorsAvatar;
    std::vector<User::DisplayName*> _moderatorsDisplayName;
    std::optional<Domain::Enums::GameResult> _mafiaWin;
};

class InterrogatorResultGamePagePanel final : public HistoryResultGamePagePanelBase {
public:
    using History = Services::Game::Models::InterrogatorGameHistoryServiceOutput;
    void GetGameHistory(const std::string& gameId) override;
    void SetResult(const History& history);

protected:
    std::shared_ptr<Services::HubService::IHubService> ResolveGameHub(engine::DiContainer& container) override;
    void OnClickInfoButton(const HistoryPlayerRow& row) override;
    bool hasScoreDetails() const override { return true; }

private:
    std::optional<History> _history;
};

class CommandoResultGamePagePanel final : public HistoryResultGamePagePanelBase {
public:
    using History = Services::Game::Models::CommandoGameHistoryServiceOutput;
    void GetGameHistory(const std::string& gameId) override;
    void SetResult(const History& history);

protected:
    std::shared_ptr<Services::HubService::IHubService> ResolveGameHub(engine::DiContainer& container) override;
    void OnClickInfoButton(const HistoryPlayerRow& row) override;
    bool hasScoreDetails() const override { return true; }

private:
    std::optional<History> _history;
};

class RolePlayingHistoryResultGamePagePanel final : public HistoryResultGamePagePanelBase {
public:
    using History = Services::Game::Models::RolePlayingGameHistoryServiceOutput;
    void GetGameHistory(const std::string& gameId) override;
    void SetResult(const History& history);
    // The viewer's own role in the shown game; none when the viewer did not play in it.
    std::optional<Domain::Enums::RolePlayingGameRole> myRole() const { return _myRole; }

protected:
    const char* WinnerText(Domain::Enums::GameResult result) const override;
    void OnClickInfoButton(const HistoryPlayerRow& row) override;
    bool hasScoreDetails() const override { return true; }

private:
    std::optional<History> _history;
    std::optional<Domain::Enums::RolePlayingGameRole> _myRole;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
