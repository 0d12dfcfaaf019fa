/*
 * Loads and shows the ranked boards, one tab for each period type, and builds the prize text of
 * the page. In a tab, opening it or pressing a period button leads to GetTopUsers, which clears
 * the view, remembers the period and requests the board; the reply goes to SetData, which shows
 * the parts again and starts the timer. The page itself only refreshes the prize text before its
 * base class handles the opening.
 */
#include "Scripts/Presentation/Main/RankLeaderboardPage/RankLeaderboardPage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LeaderboardScrollController.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Leaderboards/ILeaderboardsService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::RankLeaderboardPage {

namespace {
// Takes null because the tab's parts are optional, which spares the callers a check for each one.
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
}  // namespace

void RankTopUsersTabPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_leaderboardTimer", _leaderboardTimer);
    binder.BindOptional("_myUser", _myUser);
    binder.BindOptional("_lastLeaderboardButton", _lastLeaderboardButton);
    binder.BindOptional("_activeLeaderboardButton", _activeLeaderboardButton);
}

void RankTopUsersTabPage::Awake() {
    _list = gameObject().GetComponentInChildren<LevelLeaderboardPage::RankLeaderboardScrollController>(true);
    // Rows of the list and the pinned own row lead to the same GetStats.
    if (_list) _list->onClick = [this](const Row& row) { GetStats(row); };
    if (_myUser) _myUser->onClick = [this](const Row& row) { GetStats(row); };
    // Page2 is the period before and Page1 the running one. The subscriptions are kept in _wiring,
    // since dropping a guard ends its subscription.
    if (_lastLeaderboardButton)
        _wiring.push_back(_lastLeaderboardButton->onClick.SubscribeScoped([this] { GetTopUsers(PageIndex::Page2); }));
    if (_activeLeaderboardButton)
        _wiring.push_back(_activeLeaderboardButton->onClick.SubscribeScoped([this] { GetTopUsers(PageIndex::Page1); }));
}

void RankTopUsersTabPage::OnOpen() { GetTopUsers(_lastPage); }

void RankTopUsersTabPage::ResetValues() {
    Show(_leaderboardTimer, false);
    Show(_lastLeaderboardButton, false);
    Show(_activeLeaderboardButton, false);
    Show(_list, false);
    if (_leaderboardTimer) {
        // The order matters: ResetValues stops the tick and writes zeros, then HiddenValues blanks
        // them. The other way round, the zeros would remain.
        _leaderboardTimer->ResetValues();
        _leaderboardTimer->HiddenValues();
    }
}

void RankTopUsersTabPage::GetTopUsers(PageIndex page) {
    using Board = Services::Leaderboards::Models::RankLeaderboardServiceOutput;
    using Response = Services::Infrastructure::ServiceResponse<Board>;
    // Cleared before the request goes out, so the rows of one period are not shown while another
    // is loading.
    ResetValues();
    // Stored before the reply, so a load that fails is still the one repeated at the next opening.
    _lastPage = page;
    if (!_serviceRunner || !_leaderboardsService) return;
    const auto service = _leaderboardsService;
    const auto index = static_cast<std::int32_t>(page);
    std::function<engine::Job(Services::Infrastructure::ServiceCallback<Board>)> start;
    switch (_rankLeaderType) {
        case RankLeaderboardType::Weekly: start = [service, index](auto cb) { return service->GetWeeklyTopUsers(index, cb); }; break;
        case RankLeaderboardType::Monthly: start = [service, index](auto cb) { return service->GetMonthlyTopUsers(index, cb); }; break;
        case RankLeaderboardType::Seasonly: start = [service, index](auto cb) { return service->GetSeasonlyTopUsers(index, cb); }; break;
    }
    // The type is cast from a plain number in set_rankLeaderType and may match no case. The
    // function is then still empty, and calling it would throw, so the error is logged and the tab
    // stays cleared.
    if (!start) {
        engine().log().Error("RankLeaderType not found in RankTopUseresTabPage");
        return;
    }
    // A reply or a retry that comes after the tab is destroyed finds null here and does nothing.
    const auto self = engine::MakeRef(*this);
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetTopUsers", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [start](auto callback) { return start(callback); },
        [self, page](const Response& response) {
            if (auto* tab = self.Get()) {
                // A reply without output is treated as a default board, so the tab still leaves
                // its cleared state.
                auto board = response.output.value_or(Board{});
                tab->SetData(page, board.user, std::move(board.topUsers));
            }
            return true;
        },
        [self, page] {
            // Retry loads the page of the failed request, even if _lastPage has changed since.
            if (auto* tab = self.Get()) tab->GetTopUsers(page);
        });
}

void RankTopUsersTabPage::SetData(PageIndex page, const std::optional<Row>& user, std::vector<Row> rows) {
    Show(_leaderboardTimer, true);
    Show(_myUser, user.has_value());
    if (_myUser && user) _myUser->SetData(*user, true);
    // At most one of the two period buttons is visible, the one leading to the other period: Page1
    // offers the last board and Page2 the active one.
    Show(_lastLeaderboardButton, page == PageIndex::Page1);
    Show(_activeLeaderboardButton, page == PageIndex::Page2);
    Show(_list, true);
    if (_list) _list->SetData(std::move(rows));
    // Runs last, after the timer has been shown again, and replaces the blanks left by
    // ResetValues. The page number tells the timer whether to tick or to stay at zero.
    if (_leaderboardTimer)
        _leaderboardTimer->RemainderTime(_rankLeaderType, Services::Infrastructure::ServerTime::now(),
                                         static_cast<std::int32_t>(page));
}

// Before the start-up data or its settings exist, every number in the text is 0, so the message
// can be built at any time.
std::string RankLeaderboardPageController::GetInfoMessage() const {
    const auto data = _startupService ? _startupService->data() : nullptr;
    const auto settings = data ? data->settings : nullptr;
    // Takes a pointer to a settings field, so all the numbers share one null check.
    auto n = [&](std::int32_t Services::Startup::Models::SettingsServiceOutput::*field) {
        return std::to_string(settings ? (*settings).*field : 0);
    };
    using S = Services::Startup::Models::SettingsServiceOutput;
    // The text lists the gems for first, second and third place at the season's end. For places
    // four to a hundred it gives the number of winners drawn by lot, then the gems each of them
    // gets.
    return "<size=45>جوایز پایان فصل لیگ </size>\n<color=green>نفر اول:</color> " + n(&S::seasonalFirstRankGemReward) +
           "   الماس\n<color=green>نفر دوم:</color> " + n(&S::seasonalSecondRankGemReward) +
           "   الماس\n<color=green>نفر سوم:</color> " + n(&S::seasonalThirdRankGemReward) +
           "   الماس\n<color=green>نفر های چهارم تا صدم:</color> " + n(&S::seasonalLotteryWinnerCount) +
           " نفر به قید قرعه، هرکدام " + n(&S::seasonalLotteryGemReward) + "   الماس";
}

void RankLeaderboardPage::BindFields(engine::ui::FieldBinder& binder) {
    LeaderboardPageBase::BindFields(binder);
    binder.BindOptional("_infoText", _infoText);
}

void RankLeaderboardPage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    // The container supplies the controller that Inject stores; OnOpen skips the prize text if
    // there is none.
    container.Call(*this, &RankLeaderboardPage::Inject);
}

// The text is built anew at each opening, so zeros shown by an early opening are replaced at a
// later one.
void RankLeaderboardPage::OnOpen() {
    // The prizes come with the start-up data, which arrives after the scene is made.
    if (_infoText && _controller) _infoText->set_persianText(_controller->GetInfoMessage());
    LeaderboardPageBase::OnOpen();
}

}  // namespace Mafia::Presentation::Main::RankLeaderboardPage
