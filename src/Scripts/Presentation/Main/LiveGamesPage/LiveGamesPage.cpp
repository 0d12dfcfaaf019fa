/*
 * Keeps one set of shared game objects for the whole page and has two tabs filter it into their
 * lists. The fetched list is stored first, handed to the tabs on opening, and then changed by hub
 * events that arrive through the controller. Such an event looks its game up by id, changes it in
 * place and tells both tabs, which redraw just when they are open and the game is of their type.
 * Clicks travel the other way, from a list through the page to the controller, and end in RunHub
 * once a join succeeds.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"

#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

#include <algorithm>


namespace Mafia::Presentation::Main::LiveGamesPage {

// ---- a tab

Scroller::LiveGamesScrollController* LiveTabPage::scroller() {
    // Found on first use: the page wires the list before a closed tab has woken.
    if (!_scroller) _scroller = gameObject().GetComponentInChildren<Scroller::LiveGamesScrollController>(true);
    // A search that found nothing leaves the pointer null and is repeated at the next call, so
    // callers check the result.
    return _scroller;
}

void LiveTabPage::Opened() {
    TabPage::Opened();
    if (!scroller()) return;
    auto shown = TabGames(_tab, LiveTabUpdate::Open, liveGames);
    // The same games are filtered once more with removed ones kept, and a difference in size means
    // some were left out. With three ranked games, one of them removed, 2 differs from 3 and the
    // flag is set. On the friendly tab both filters agree, so it stays false.
    _openedWithoutRemoved = shown.size() != TabGames(_tab, LiveTabUpdate::Reload, liveGames).size();
    _scroller->ReloadData(std::move(shown));
}

void LiveTabPage::Reload() {
    if (!opened || !scroller()) return;
    // The reload lists removed games again, so nothing is left out any more and later games can be
    // inserted singly.
    _openedWithoutRemoved = false;
    _scroller->Reload(TabGames(_tab, LiveTabUpdate::Reload, liveGames));
}

void LiveTabPage::AddGame(const LiveGamePtr& game) {
    if (!game) return;
    // Stored before the checks, whatever its type and even while the tab is closed: the next
    // opening filters this list and must find the game there.
    liveGames.push_back(game);
    if (!opened || !scroller()) return;
    const auto type = _tab == LiveTab::Ranked ? Domain::Enums::GameType::Ranked : Domain::Enums::GameType::Friendly;
    if (game->gameType != type) return;
    // A single insert would leave the list different from what a reload shows, so the full reload
    // is taken once; it clears the flag for the games after it.
    if (_openedWithoutRemoved) {
        Reload();
        return;
    }
    // The friendly list keeps the page's order (the new game last); the ranked one is ordered by
    // start, a new game after those that started with it.
    const auto& shown = _scroller->liveGamesModel();
    std::size_t position = shown.size();
    // upper_bound gives the place behind equal starts: with starts 10, 20, 20 and 30, a new 20
    // goes to position 3. That matches the stable sort in TabGames, where the game added last also
    // ends up behind its ties, so both comparisons must stay alike.
    if (_tab == LiveTab::Ranked)
        position = static_cast<std::size_t>(
            std::upper_bound(shown.begin(), shown.end(), game,
                             [](const LiveGamePtr& a, const LiveGamePtr& b) { return a->startDate < b->startDate; }) -
            shown.begin());
    _scroller->InsertGame(position, game);
}

void LiveTabPage::RefreshGame(const LiveGamePtr& game) {
    if (!opened || !scroller() || !game) return;
    // Leaves when exactly one side is ranked, that is, when the game belongs to the other tab.
    if ((game->gameType == Domain::Enums::GameType::Ranked) != (_tab == LiveTab::Ranked)) return;
    _scroller->RefreshGame(game);
}

void LiveTabPage::Refresh() {
    if (!opened || !scroller()) return;
    _scroller->RefreshActiveCellViews(TabGames(_tab, LiveTabUpdate::Refresh, liveGames));
}

// ---- the page

void LiveGamesPage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &LiveGamesPage::Inject);
}

void LiveGamesPage::Inject(std::shared_ptr<LiveGamesPageController> controller) { _controller = std::move(controller); }

void LiveGamesPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_tabController", _tabController);
}

// The tabs are told apart by their own kind and not by their position. Pages that are no
// LiveTabPage are passed over, and a missing tab leaves its pointer null, which the loops over
// both tabs allow for.
void LiveGamesPage::Awake() {
    for (const auto& tab : _tabController->tabs()) {
        auto* live = dynamic_cast<LiveTabPage*>(tab.page);
        if (!live) continue;
        (live->tab() == LiveTab::Ranked ? _rankedTab : _friendlyTab) = live;
    }
    // Before the first opening fills the lists.
    WireList(_rankedTab, false);
    WireList(_friendlyTab, true);
}

void LiveGamesPage::WireList(LiveTabPage* tab, bool friendly) {
    auto* list = tab ? tab->scroller() : nullptr;
    if (!list) return;
    if (friendly)
        list->onClick = [this](const LiveGame& game) { JoinAsViewerInFriendly(game); };
    else
        list->onClick = [this](const LiveGame& game) { JoinAsViewerInRanked(game); };
    list->onClickJoinAsModerator = [this](const LiveGame& game) { JoinAsModerator(game); };
    list->onClickUser = [this](std::int64_t userId) {
        // The controller is looked up at click time, so one set after the wiring is used as well.
        if (_controller) _controller->GetStats(userId);
    };
    list->onClickInfo = [this](const LiveGame& game) {
        if (_controller) _controller->ShowSetupInfo(game);
    };
    // A ranked cell's level badge does nothing.
    if (friendly)
        list->onClickLevel = [this](const LiveGame& game) {
            if (_controller) _controller->GetLobbyLevels(game);
        };
}

void LiveGamesPage::set_liveGames(const std::vector<LiveGame>& games) {
    _liveGames.clear();
    _byId.clear();
    _liveGames.reserve(games.size());
    for (const auto& game : games) {
        _liveGames.push_back(std::make_shared<LiveGame>(game));
        // The map and the list share one object, so a change found by id shows in the list. If an
        // id comes twice, both entries are listed and the map keeps the first. The tabs get the
        // new list at the next Initialize, Refresh or Reload.
        _byId.emplace(game.gameId, _liveGames.back());
    }
}

void LiveGamesPage::OnOpen() {
    // Subscribed before Initialize, so that a selection raised while the tabs are set up is
    // recorded too.
    _tabSelected = _tabController->onSelectTabButton.SubscribeScoped([this](int index) { SelectTabButtons(index); });
    Initialize();
    if (!_controller) return;
    _controller->WatchingLiveGame(true);
    // Hooked up after the tabs have their games, so a pushed game is added to the current list and
    // not overwritten by Initialize.
    _controller->SetHubEvents([this](const LiveGame& game) { AddOrUpdated(game); },
                              [this](const std::string& gameId) { LiveGameRemoved(gameId); });
}

void LiveGamesPage::OnClose() {
    _tabSelected.Reset();
    if (!_controller) return;
    _controller->WatchingLiveGame(false);
    _controller->RemoveHubEvents();
}

void LiveGamesPage::Initialize() {
    for (auto* tab : {_rankedTab, _friendlyTab})
        if (tab) tab->liveGames = _liveGames;
    _tabController->Initialize(true, _lastIndex);
}

void LiveGamesPage::SelectTabButtons(int index) {
    // A rejected index leaves _lastIndex as it was, so the next opening still gets a valid tab.
    if (index != 0 && index != 1) {
        engine().log().Error("The live games page has no tab " + std::to_string(index));
        return;
    }
    _lastIndex = index;
}

LiveGamePtr LiveGamesPage::Listed(const std::string& gameId) const {
    const auto found = _byId.find(gameId);
    return found == _byId.end() ? nullptr : found->second;
}

void LiveGamesPage::AddOrUpdated(const LiveGame& game) {
    auto listed = Listed(game.gameId);
    if (!listed) {
        _liveGames.push_back(std::make_shared<LiveGame>(game));
        _byId.emplace(game.gameId, _liveGames.back());
        for (auto* tab : {_rankedTab, _friendlyTab})
            if (tab) tab->AddGame(_liveGames.back());
        return;
    }
    // Read before ApplyUpdate, which overwrites the type in this very object; afterwards there
    // would be nothing to compare with.
    const auto type = listed->gameType;
    ApplyUpdate(*listed, game);
    // A game that changed its type moves to the other tab: both lists are taken again.
    if (listed->gameType != type) {
        Refresh();
        return;
    }
    for (auto* tab : {_rankedTab, _friendlyTab})
        if (tab) tab->RefreshGame(listed);
}

void LiveGamesPage::LiveGameRemoved(const std::string& gameId) {
    auto listed = Listed(gameId);
    if (!listed) return;
    // The game is marked and stays in the list and the map, so open lists can still show it. A
    // closed tab skips the redraw but shares the object and finds the mark when it opens.
    listed->isDeleted = true;
    for (auto* tab : {_rankedTab, _friendlyTab})
        if (tab) tab->RefreshGame(listed);
}

void LiveGamesPage::Refresh() {
    for (auto* tab : {_rankedTab, _friendlyTab}) {
        if (!tab) continue;
        // Handing over the page's list again puts a game that changed type into the right tab,
        // since each tab filters by the current type.
        tab->liveGames = _liveGames;
        tab->Refresh();
    }
}

void LiveGamesPage::Reload() {
    for (auto* tab : {_rankedTab, _friendlyTab}) {
        if (!tab) continue;
        tab->liveGames = _liveGames;
        tab->Reload();
    }
}

void LiveGamesPage::JoinAsViewerInRanked(const LiveGame& game) { Watch(game); }

void LiveGamesPage::JoinAsViewerInFriendly(const LiveGame& game) { Watch(game); }

void LiveGamesPage::Watch(const LiveGame& game) {
    // The game is captured by value because the answer comes later, when the reference passed in
    // may no longer be valid.
    if (_controller) _controller->JoinAsViewer(game.gameId, [this, game] { RunHub(game); });
}

void LiveGamesPage::JoinAsModerator(const LiveGame& game) {
    if (_controller) _controller->JoinAsModerator(game.gameId, [this, game] { RunHub(game); });
}

void LiveGamesPage::RunHub(const LiveGame& game) {
    // The listed game's own type goes into its snapshot, whichever request came before.
    if (_controller) _controller->Enter(game.setupType, game.gameType);
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage
