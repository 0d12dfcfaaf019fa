/*
 * Loads the level leaderboards into their tabs and handles the tab bar and info button of the
 * pages around them. Opening a tab hides its list and starts a service call; the answer shows the
 * list and fills it. The top list then asks for further pages as its end is reached, while the
 * nearby list glides to the own row. Answers arrive later, so each callback holds a reference to
 * its tab and checks that it still exists. The page remembers the last valid tab index for the
 * next opening.
 */
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardPage.hpp"

#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/Header/BallonBox.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LeaderboardScrollController.hpp"
#include "Scripts/Presentation/Main/ProfilePage/ProfilePage.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Dialogs/PageCard.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Leaderboards/ILeaderboardsService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Ease.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

namespace {
using Users = Services::Leaderboards::ILeaderboardsService::Users;
using UsersResponse = Services::Infrastructure::ServiceResponse<Users>;

void ShowList(LevelLeaderboardScrollController* list, bool shown) {
    if (list) list->gameObject().SetActive(shown);
}
}  // namespace

// ---- the tabs

void LeaderboardTab::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &LeaderboardTab::Inject); }

void LeaderboardTab::Inject(std::shared_ptr<Services::Leaderboards::ILeaderboardsService> leaderboardsService,
                            std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                            std::shared_ptr<Services::Users::IUsersService> usersService,
                            std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                            std::shared_ptr<Services::Account::IAccountService> accountService) {
    _leaderboardsService = std::move(leaderboardsService);
    _serviceRunner = std::move(serviceRunner);
    _usersService = std::move(usersService);
    _navigationService = std::move(navigationService);
    _accountService = std::move(accountService);
}

void LeaderboardTab::GetStats(const Row& row) {
    ProfilePage::OpenPlayerProfile(_serviceRunner, _usersService, _navigationService, row.userId);
}

void TopUsersTabPage::Awake() {
    _list = gameObject().GetComponentInChildren<LevelLeaderboardScrollController>(true);
    if (!_list) return;
    _list->onClick = [this](const Row& row) { GetStats(row); };
    // The list reports its row count, from which GoNextPage works out the page to ask for, so no
    // page counter is kept.
    _list->onToEndOfScroller = [this](std::size_t count) { GoNextPage(count); };
}

void TopUsersTabPage::OnOpen() {
    ShowList(_list, false);
    // A short last page leaves this flag set, since no AddData follows it; without the reset the
    // reopened list would never report its end again.
    if (_list) _list->loadingNew = false;
    GetTopUsersByLevel(PageIndex::Page1);
}

void TopUsersTabPage::GetTopUsersByLevel(PageIndex page) {
    if (!_serviceRunner || !_leaderboardsService) return;
    // The callbacks may run after the tab is gone, so they hold this reference and test it instead
    // of capturing `this`.
    const auto self = engine::MakeRef(*this);
    ServiceRunners::RunCall<UsersResponse>(
        _serviceRunner, nullptr, {.tag = "GetTopUsersByLevel", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _leaderboardsService, page](auto callback) {
            return service->GetTopUsersByLevel(static_cast<std::int32_t>(page), callback);
        },
        [self, page](const UsersResponse& response) {
            auto* tab = self.Get();
            if (!tab || !tab->_list) return true;
            ShowList(tab->_list, true);
            // An answer without output is treated as an empty page: page 1 then empties the list,
            // while a later page adds nothing.
            auto rows = response.output.value_or(Users{});
            if (page == PageIndex::Page1) {
                // Page 1 starts a new list, so the marks of pages already asked for are dropped
                // and those pages can be requested again.
                tab->_pages = {};
                tab->_list->SetData(std::move(rows), true);
            } else {
                // Appends below the rows already shown and clears loadingNew, which lets the list
                // report its end once more.
                tab->_list->AddData(std::move(rows));
            }
            return true;
        },
        [self, page] {
            // Repeats the same page directly, without passing through GoNextPage, whose mark for
            // that page is already set and would refuse it.
            if (auto* tab = self.Get()) tab->GetTopUsersByLevel(page);
        });
}

void TopUsersTabPage::GoNextPage(std::size_t count) {
    // A full page of 50 rows asks for the next; a short page was the last.
    const std::size_t next = count / 50;
    // With 50 rows `next` is 1, so _pages[0] is checked and page 2 requested; 130 rows leave a
    // remainder of 30 and stop. The test for less than 1 keeps an empty list from indexing below
    // the array. The mark stops a repeat when a page came back empty: the count is still 50, but
    // page 2 has been asked for.
    if (count % 50 != 0 || next < 1 || next > _pages.size() || _pages[next - 1]) return;
    _pages[next - 1] = true;
    GetTopUsersByLevel(static_cast<PageIndex>(next + 1));
}

void NearMeUsersTabPage::Awake() {
    _list = gameObject().GetComponentInChildren<LevelLeaderboardScrollController>(true);
    // No end-of-list callback is set, because the nearby users come as a single answer without
    // pages.
    if (_list) _list->onClick = [this](const Row& row) { GetStats(row); };
}

void NearMeUsersTabPage::OnOpen() {
    ShowList(_list, false);
    GetNearbyUsersByLevel();
}

void NearMeUsersTabPage::GetNearbyUsersByLevel() {
    if (!_serviceRunner || !_leaderboardsService) return;
    const auto self = engine::MakeRef(*this);
    ServiceRunners::RunCall<UsersResponse>(
        _serviceRunner, nullptr, {.tag = "GetNearbyUsersByLevel", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _leaderboardsService](auto callback) { return service->GetNearbyUsersByLevel(callback); },
        [self](const UsersResponse& response) {
            auto* tab = self.Get();
            if (!tab || !tab->_list) return true;
            ShowList(tab->_list, true);
            auto rows = response.output.value_or(Users{});
            // The rows are not moved into the list, as the search for the own row needs them next.
            tab->_list->SetData(rows);
            tab->JumpToMyPosition(rows);
            return true;
        },
        [self] {
            if (auto* tab = self.Get()) tab->GetNearbyUsersByLevel();
        });
}

void NearMeUsersTabPage::JumpToMyPosition(const std::vector<Row>& rows) { StartJob(MoveToMyRow(rows)); }

// Takes the rows by value so that they live in the coroutine's frame; the caller's vector is gone
// by the time the next frame resumes it.
engine::Job NearMeUsersTabPage::MoveToMyRow(std::vector<Row> rows) {
    // Cell count, offsets and scroll size are read a frame after SetData, not in the same call.
    co_await engine::NextFrame();
    const auto account = _accountService ? _accountService->data() : nullptr;
    auto* list = _list ? _list->scroller() : nullptr;
    if (!account || !list) co_return;
    const auto mine = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.userId == account->userId; });
    // When the own row is not among the answer, or the list has no cells, the scroll position
    // stays where it is.
    if (mine == rows.end() || list->NumberOfCells() == 0) co_return;
    // Keeps the index within the cells the list really has: row 7 in a list of 5 cells becomes
    // cell 4.
    const int index = std::min(static_cast<int>(mine - rows.begin()), list->NumberOfCells() - 1);
    // Rows near the end cannot be scrolled to the top: with an offset of 1800 and a scroll size of
    // 1200 the target is 1200.
    const float target = std::clamp(list->GetCellOffset(index), 0.0f, list->ScrollSize());
    // Stops an earlier glide first, since two tweens would both write the scroll position.
    if (_move) _move->Kill();
    // Both lambdas copy the scroller pointer, because the tween goes on after this coroutine and
    // its locals have ended.
    engine::anim::Property<float> position{[list] { return list->ScrollPosition(); },
                                           [list](float value) { list->SetScrollPosition(value); }};
    auto move = engine::anim::Tweens(engine()).To<float>(*this, position, target, kMoveToMyRowSeconds);
    move->SetEase(engine::anim::Ease::InOutCirc);
    _move = move;
}

// ---- the pages

LeaderboardPageBase::LeaderboardPageBase(Services::Enums::PageType pageType, int tabCount, int firstIndex,
                                         const char* indexError)
    : _tabCount(tabCount), _lastIndex(firstIndex), _indexError(indexError) {
    type = pageType;
}

void LeaderboardPageBase::BindFields(engine::ui::FieldBinder& binder) {
    // The only required part: Awake and OnOpen use the tab controller without a null test, whereas
    // the info parts are tested first.
    binder.Bind("_tabController", _tabController);
    binder.BindOptional("_infoButton", _infoButton);
    binder.BindOptional("_infoBallonBox", _infoBallonBox);
    binder.BindOptional("_infoPanel", _infoPanel);
}

void LeaderboardPageBase::Awake() {
    _wiring.push_back(_tabController->onSelectTabButton.SubscribeScoped([this](int index) { SelectTabButtons(index); }));
    if (_infoButton)
        _wiring.push_back(_infoButton->onClick.SubscribeScoped([this] {
            // One way of showing the info is used, in this order: the balloon at the button, the
            // panel's own card, or plainly switching the panel on and off.
            if (_infoBallonBox)
                _infoBallonBox->ShowBallon(_infoButton->gameObject());
            else if (auto* card = _infoPanel ? _infoPanel->GetComponent<Services::Dialogs::PageCard>() : nullptr)
                card->Toggle();
            else if (_infoPanel)
                _infoPanel->SetActive(!_infoPanel->activeSelf());
        }));
}

// Opens on the tab last chosen, or on the constructor's first index if none was chosen yet.
void LeaderboardPageBase::OnOpen() { _tabController->Initialize(true, _lastIndex); }

void LeaderboardPageBase::SelectTabButtons(int index) {
    // With two tabs, 0 and 1 pass; 2 or a negative index is logged and leaves _lastIndex
    // unchanged, so the next opening still gets a valid tab.
    if (index < 0 || index >= _tabCount) {
        engine().log().Error(_indexError);
        return;
    }
    _lastIndex = index;
}

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
