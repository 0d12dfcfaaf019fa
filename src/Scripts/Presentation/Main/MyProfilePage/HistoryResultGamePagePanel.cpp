/*
 * Shows the full record of one finished game, with a row for each player, the winner, the duration
 * and the moderators. Each mode's panel starts its own request through Fetch, and the reply
 * reaches SetResult, which keeps the record, builds sorted rows with Rows and hands them to the
 * shared ShowResult. The kept record is read again when a row's info button asks for score
 * details. The same base can also end a live game: when _endsTheGame is set and a result is in,
 * closing first leaves the game and then runs the _endTable clean-up.
 */
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableLeave.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::MyProfilePage {

namespace {

using Domain::Enums::GameResult;

// The panel type must offer SetResult for the reply and GetGameHistory for a retry, and start
// makes the mode's own service call.
template <class Panel, class History, class Start>
void Fetch(Panel& panel, const std::shared_ptr<ServiceRunners::ServiceRunner>& runner, const std::string& gameId,
           Start start) {
    using Response = Services::Infrastructure::ServiceResponse<History>;
    if (!runner) return;
    // The panel may be destroyed while the request runs; the callbacks then find no panel and skip
    // it.
    const auto self = engine::MakeRef(panel);
    ServiceRunners::RunCall<Response>(
        runner, nullptr, {.tag = "GetGameHistory", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [start, gameId](auto callback) { return start(gameId, callback); },
        [self](const Response& response) {
            // No record means nothing to show, so the callback returns false and the panel is left
            // unchanged.
            if (!response.output) return false;
            if (auto* p = self.Get()) p->SetResult(*response.output);
            return true;
        },
        [self, gameId] {
            if (auto* p = self.Get()) p->GetGameHistory(gameId);
        });
}

// The rows of a record's players, by seat number (a stable order for equal numbers).
template <class Player, class Describe>
std::vector<HistoryPlayerRow> Rows(const std::vector<Player>& players, Describe describe) {
    std::vector<HistoryPlayerRow> rows;
    rows.reserve(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& p = players[i];
        HistoryPlayerRow row{.number = p.number,
                             .id = p.id,
                             .displayName = p.displayName,
                             .avatarDetails = p.avatarDetails,
                             .score = p.score,
                             .coinReward = p.coinReward,
                             .playerIndex = static_cast<int>(i)};
        // Only the mode knows how to look up its role type, so it fills the name, icon and side.
        describe(p.role, row);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return rows;
}

template <class Entry>
void Describe(const Entry* entry, int sideIndex, HistoryPlayerRow& row) {
    // A role missing from the catalogue leaves the row's role fields at their defaults.
    if (!entry) return;
    row.roleName = entry->name;
    row.roleIcon = entry->icon;
    row.sideIndex = sideIndex;
}

}  // namespace

// ---- the row

void HistoryPlayerItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_numberText", _numberText);
    binder.BindOptional("_roleNameText", _roleNameText);
    binder.BindOptional("_scoreText", _scoreText);
    binder.BindOptional("_coinText", _coinText);
    binder.BindOptional("_displayName", _displayName);
    binder.BindOptional("_avatar", _avatar);
    binder.BindOptional("_roleIcon", _roleIcon);
    binder.BindOptional("_sideBackground", _sideBackground);
    binder.BindOptional("_infoButton", _infoButton);
}

void HistoryPlayerItemView::Awake() {
    // Sends the row held at the time of the press, so a refilled view reports its current player.
    if (_infoButton) _clicked = _infoButton->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_data);
    });
}

void HistoryPlayerItemView::set_infoShown(bool shown) {
    if (_infoButton) _infoButton->gameObject().SetActive(shown);
}

void HistoryPlayerItemView::SetData(const HistoryPlayerRow& row) {
    _data = row;
    if (_numberText) _numberText->set_persianText(std::to_string(row.number));
    if (_displayName) _displayName->SetDisplayName(row.displayName, false, row.id);
    if (_avatar) _avatar->SetAvatar(row.avatarDetails);
    if (_roleNameText) _roleNameText->set_persianText(row.roleName);
    if (_roleIcon) _roleIcon->set_sprite(row.roleIcon);
    // A missing score shows as empty text, while a score of zero shows as "0". Coins follow the
    // same rule.
    if (_scoreText) _scoreText->set_persianText(row.score ? std::to_string(*row.score) : "");
    if (_coinText) _coinText->set_persianText(row.coinReward ? std::to_string(*row.coinReward) : "");
    // An index beyond the sprites, or a negative one after the cast, leaves the background as it
    // is.
    if (_sideBackground && static_cast<std::size_t>(row.sideIndex) < _sideBackground->sprites().size())
        _sideBackground->set_spriteIndex(row.sideIndex);
}

// ---- the shared panel

void HistoryResultGamePagePanelBase::BindFields(engine::ui::FieldBinder& binder) {
    // The list and the winner text are required: Awake, ShowResult and ResetValues use them
    // without a null check. The timer and close button are optional and are checked.
    binder.Bind("_scroll", _scroll);
    binder.Bind("_winnerText", _winnerText);
    binder.BindOptional("_timer", _timer);
    binder.BindOptional("_closeButton", _closeButton);
}

void HistoryResultGamePagePanelBase::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    // Has to run before _endTable is built below, which copies _serviceRunner at that moment.
    container.Call(*this, &HistoryResultGamePagePanelBase::Inject);
    auto startup = container.TryResolve<Services::Startup::IStartupService>();
    // ResolveGameHub supplies the hub of the panel's mode, so the exit stops the right connection.
    Game::Table::TableExit exit(container.TryResolve<Services::Navigation::INavigationService>(),
                                container.TryResolve<Services::Network::IVoiceSessionService>(), ResolveGameHub(container), startup,
                                container.TryResolve<Services::HubService::IMainHubService>());
    // Everything is captured by value, so the clean-up does not depend on the panel's own members.
    // The lambda is mutable because the exit steps work on its own copy of exit.
    _endTable = [exit, startup, runner = _serviceRunner]() mutable {
        exit.SetNullCurrentGame();
        exit.OpenHomePage();
        exit.StopNetworkClient();
        exit.StopGameHub();
        if (runner && startup) Game::Table::RefreshGameData(runner, startup);
        exit.NullVoiceConnectionNeeded();
    };
}

void HistoryResultGamePagePanelBase::Closed() {
    // Plain history viewing, a panel still without a result and a missing runner all close at
    // once; only a finished live game goes through leaving.
    if (!_endsTheGame || !setResulted() || !_serviceRunner) {
        PagePanel::Closed();
        return;
    }
    // Further close requests are ignored while leaving is in progress, so the game is not left
    // twice.
    if (_leaving) return;
    _leaving = true;
    Game::Table::LeaveGame(_serviceRunner, _gameService, [self = engine::MakeRef(*this)] {
        auto* panel = self.Get();
        if (!panel) return;
        panel->_leaving = false;
        // The qualified call goes straight to the base. A virtual call would enter this override
        // again and start leaving once more.
        panel->PagePanel::Closed();
    });
}

void HistoryResultGamePagePanelBase::OnClose() {
    // Decided before ResetValues, which clears the stored result that marks the game as finished.
    const bool table = _endsTheGame && setResulted();
    ResetValues();
    if (table && _endTable) _endTable();
}

void HistoryResultGamePagePanelBase::Inject(std::shared_ptr<Services::Game::IGameService> gameService,
                                            std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                            std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                            std::shared_ptr<Services::Account::IAccountService> accountService,
                                            std::shared_ptr<Descriptors::RoleIconDescriptor> roles) {
    _gameService = std::move(gameService);
    _serviceRunner = std::move(serviceRunner);
    _dialogBoxService = std::move(dialogBoxService);
    _accountService = std::move(accountService);
    _roles = std::move(roles);
}

void HistoryResultGamePagePanelBase::Awake() {
    // The list gets its settings and click handler once here; rows arrive later through
    // ShowResult.
    _scroll->infoShown = hasScoreDetails();
    _scroll->onClick = [this](const HistoryPlayerRow& row) { OnClickInfoButton(row); };
    if (_closeButton) _closeClicked = _closeButton->onClick.SubscribeScoped([this] { CloseWithMe(); });
}

void HistoryResultGamePagePanelBase::CloseWithMe() {
    // Closing goes through navigation instead of hiding the panel directly.
    if (navigationService) navigationService->Back();
}

// Null means this panel has no text for the result, and ShowResult then leaves the winner text
// alone. A mode with more outcomes overrides this, as the role-playing panel does for the killer.
const char* HistoryResultGamePagePanelBase::WinnerText(GameResult result) const {
    switch (result) {
        case GameResult::mafiaWon: return "تبریک به تیم <color=red>مافیا</color>";
        case GameResult::citizenWon: return "تبریک به تیم <color=green>شهروند</color>";
        case GameResult::timeFinished: return "زمان بازی تمام شد";
        default: return nullptr;
    }
}

void HistoryResultGamePagePanelBase::ShowResult(GameResult result, std::vector<HistoryPlayerRow> rows,
                                                const std::vector<Services::Game::Models::ModeratorGameHistoryModel>& moderators,
                                                const Core::Time::TimeSpan& time) {
    // Despite its name this holds the whole result, not only a mafia win.
    _mafiaWin = result;
    if (const char* text = WinnerText(result)) _winnerText->set_persianText(text);
    _scroll->SetData(std::move(rows), true);
    if (_timer) _timer->Set(time.ticks());
    // Clears the slots of an earlier record first, which may have shown more moderators than this
    // one.
    HideModerators();
    // Only slots with both an avatar and a name position are used. With three moderators, two
    // avatars and two names, the third moderator is not shown.
    const std::size_t slots = std::min(_moderatorsAvatar.size(), _moderatorsDisplayName.size());
    for (std::size_t i = 0; i < moderators.size() && i < slots; ++i) {
        // A slot's name or avatar may be null on its own; the other is still filled.
        if (auto* name = _moderatorsDisplayName[i]) {
            name->gameObject().SetActive(true);
            name->SetDisplayName(moderators[i].displayName, false, 0);
        }
        if (auto* avatar = _moderatorsAvatar[i]) {
            avatar->gameObject().SetActive(true);
            avatar->SetAvatar(moderators[i].avatarDetails);
        }
    }
}

void HistoryResultGamePagePanelBase::HideModerators() {
    for (auto* avatar : _moderatorsAvatar)
        if (avatar) avatar->gameObject().SetActive(false);
    for (auto* name : _moderatorsDisplayName)
        if (name) name->gameObject().SetActive(false);
}

// Returns the panel to its waiting state, so the next game opened does not start with the previous
// one's players or winner.
void HistoryResultGamePagePanelBase::ResetValues() {
    _winnerText->set_persianText(kWaitText);
    if (_timer) _timer->ResetValues();
    _scroll->SetData({}, true);
    HideModerators();
    _mafiaWin.reset();
}

// ---- the modes

namespace {

// The score details of the row's player of the shown record; nothing for a row the record
// does not hold.
template <class TDialog, class THistory>
void ShowPlayersScoreDetails(Services::Dialogs::DialogBoxService* dialogs, const std::optional<THistory>& history,
                             const HistoryPlayerRow& row) {
    // The negative check comes first because the cast would turn a negative index into a huge
    // number.
    if (!history || !dialogs || row.playerIndex < 0 || static_cast<std::size_t>(row.playerIndex) >= history->players.size())
        return;
    // playerIndex refers to the record's original order, so the stored history must never be
    // sorted or replaced apart from its rows.
    const auto& player = history->players[static_cast<std::size_t>(row.playerIndex)];
    Dialogs::ShowScoreDetails<TDialog>(*dialogs, player.role, player.points);
}

}  // namespace

void InterrogatorResultGamePagePanel::GetGameHistory(const std::string& gameId) {
    // The lambda holds its own shared pointer to the service, which keeps it alive until the
    // request is done.
    Fetch<InterrogatorResultGamePagePanel, History>(*this, _serviceRunner, gameId, [service = _gameService](std::string id, auto cb) {
        return service->GetInterrogatorGameHistory(std::move(id), cb);
    });
}

void InterrogatorResultGamePagePanel::SetResult(const History& history) {
    // Kept because the info button later reads the player's role and points from it; the rows
    // carry neither.
    _history = history;
    auto rows = Rows(history.players, [this](auto role, HistoryPlayerRow& row) {
        const auto* entry = _roles ? _roles->FindInterrogatorRole(role) : nullptr;
        // Picture 1 marks mafia and 0 everyone else, the same numbering as in the history list.
        Describe(entry, entry && entry->isMafia ? 1 : 0, row);
    });
    ShowResult(history.result, std::move(rows), history.moderators, history.time);
}

std::shared_ptr<Services::HubService::IHubService> InterrogatorResultGamePagePanel::ResolveGameHub(engine::DiContainer& container) {
    // Lets the base's clean-up stop this mode's hub; null when the container has none.
    return container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
}

std::shared_ptr<Services::HubService::IHubService> CommandoResultGamePagePanel::ResolveGameHub(engine::DiContainer& container) {
    return container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void CommandoResultGamePagePanel::GetGameHistory(const std::string& gameId) {
    Fetch<CommandoResultGamePagePanel, History>(*this, _serviceRunner, gameId, [service = _gameService](std::string id, auto cb) {
        return service->GetCommandoGameHistory(std::move(id), cb);
    });
}

void CommandoResultGamePagePanel::SetResult(const History& history) {
    // Same flow as the interrogator panel, with the commando role lookup and its own record type.
    _history = history;
    auto rows = Rows(history.players, [this](auto role, HistoryPlayerRow& row) {
        const auto* entry = _roles ? _roles->FindCommandoRole(role) : nullptr;
        Describe(entry, entry && entry->isMafia ? 1 : 0, row);
    });
    ShowResult(history.result, std::move(rows), history.moderators, history.time);
}

void RolePlayingHistoryResultGamePagePanel::GetGameHistory(const std::string& gameId) {
    Fetch<RolePlayingHistoryResultGamePagePanel, History>(*this, _serviceRunner, gameId,
                                                           [service = _gameService](std::string id, auto cb) {
                                                               return service->GetRolePlayingGameHistory(std::move(id), cb);
                                                           });
}

void RolePlayingHistoryResultGamePagePanel::SetResult(const History& history) {
    _history = history;
    // Null without an account service, in which case no player counts as the user's own.
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Cleared first, so a record the user is not in does not keep the role from the one before.
    _myRole.reset();
    for (const auto& player : history.players)
        if (account && player.id == account->userId) _myRole = player.role;
    auto rows = Rows(history.players, [this, &account](auto role, HistoryPlayerRow& row) {
        const auto* entry = _roles ? _roles->FindRolePlayingRole(role) : nullptr;
        // The side's numeric value selects the picture, so the row sprites must follow the order
        // of RolePlayingSide. The 0 for a missing entry is unused, because Describe returns early
        // then.
        Describe(entry, entry ? static_cast<int>(entry->side) : 0, row);
        // Marks the user's own row by comparing ids, which still holds after the rows are sorted.
        row.isMyRole = account && row.id == account->userId;
    });
    ShowResult(history.result, std::move(rows), history.moderators, history.time);
}

const char* RolePlayingHistoryResultGamePagePanel::WinnerText(GameResult result) const {
    // The base returns null for this result, so the killer's win needs its text here; the other
    // results fall through to the base.
    if (result == GameResult::SerialiKillerWon) return "تبریک به تیم <color=yellow>قاتل</color>";
    return HistoryResultGamePagePanelBase::WinnerText(result);
}

void RolePlayingHistoryResultGamePagePanel::OnClickInfoButton(const HistoryPlayerRow& row) {
    // The dialog type is the only part that differs between modes; the lookup and its bounds check
    // are shared.
    ShowPlayersScoreDetails<Dialogs::RolePlayingScoreDetailsDialogbox>(_dialogBoxService.get(), _history, row);
}

void InterrogatorResultGamePagePanel::OnClickInfoButton(const HistoryPlayerRow& row) {
    ShowPlayersScoreDetails<Dialogs::InterrogatorScoreDetailsDialogbox>(_dialogBoxService.get(), _history, row);
}

void CommandoResultGamePagePanel::OnClickInfoButton(const HistoryPlayerRow& row) {
    ShowPlayersScoreDetails<Dialogs::CommandoScoreDetailsDialogbox>(_dialogBoxService.get(), _history, row);
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
