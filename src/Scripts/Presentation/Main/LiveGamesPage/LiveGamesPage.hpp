#pragma once
// The live-games page (page 1800): the running games in two tabs, ranked (tab 0) and friendly
// (tab 1), kept current by the main hub while the page is open. A cell watches its game or,
// for trusted players and moderators, joins it as moderator; both enter the game's table with
// the game's own type. The page opens on the friendly tab the first time and on the tab last
// selected afterwards.
// Parts: "_tabController" (tab 0 a LiveRankedTabPage, tab 1 a LiveFriendlyTabPage, each with a
// LiveGamesScrollController below it).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Mafia::Presentation::Components {
class TabController;
}

namespace Mafia::Presentation::Main::LiveGamesPage {

namespace Scroller {
class LiveGamesScrollController;
}

// One tab of the page: its own list of the page's games.
class LiveTabPage : public Components::TabPage {
public:
    explicit LiveTabPage(LiveTab tab) : _tab(tab) {}

    void Opened() override;
    // Both do nothing while the tab is not open.
    void Reload();
    void Refresh();
    // One of its games changed in place.
    void RefreshGame(const LiveGamePtr& game);
    // A game new to the page: into this tab's games, and, when the tab is open and keeps games
    // of its type, into its list where a reload would put it, in time that does not grow
    // with the list.
    void AddGame(const LiveGamePtr& game);

    LiveTab tab() const { return _tab; }
    Scroller::LiveGamesScrollController* scroller();

    LiveGames liveGames;

private:
    LiveTab _tab;
    // Removed games that the opening left out of the ranked list and a reload would bring
    // back: the next new game takes the whole list again.
    bool _openedWithoutRemoved = false;
    Scroller::LiveGamesScrollController* _scroller = nullptr;
};

class LiveRankedTabPage : public LiveTabPage {
public:
    LiveRankedTabPage() : LiveTabPage(LiveTab::Ranked) {}
};

class LiveFriendlyTabPage : public LiveTabPage {
public:
    LiveFriendlyTabPage() : LiveTabPage(LiveTab::Friendly) {}
};

class LiveGamesPage : public Services::Navigation::Page,
                      public Core::MVC::IView<LiveGamesPageController>,
                      public engine::ui::IBindable {
public:
    LiveGamesPage() { type = Services::Enums::PageType::LiveGames; }

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<LiveGamesPageController> controller);
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<LiveGamesPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LiveGamesPageController> value) override { _controller = std::move(value); }

    // The list the main menu fetched, before it opens the page.
    void set_liveGames(const std::vector<LiveGame>& games);
    const LiveGames& liveGames() const { return _liveGames; }
    int lastIndex() const { return _lastIndex; }

    void Initialize();
    void SelectTabButtons(int index);
    void AddOrUpdated(const LiveGame& game);
    void LiveGameRemoved(const std::string& gameId);
    void Refresh();
    void Reload();
    void JoinAsViewerInRanked(const LiveGame& game);
    void JoinAsViewerInFriendly(const LiveGame& game);
    void JoinAsModerator(const LiveGame& game);
    void RunHub(const LiveGame& game);

    LiveTabPage* rankedTab() const { return _rankedTab; }
    LiveTabPage* friendlyTab() const { return _friendlyTab; }

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void WireList(LiveTabPage* tab, bool friendly);
    LiveGamePtr Listed(const std::string& gameId) const;
    // Both tabs watch alike: the game's own type says whether it is ranked.
    void Watch(const LiveGame& game);

    std::shared_ptr<LiveGamesPageController> _controller;
    Components::TabController* _tabController = nullptr;
    LiveTabPage* _rankedTab = nullptr;
    LiveTabPage* _friendlyTab = nullptr;
    LiveGames _liveGames;
    std::unordered_map<std::string, LiveGamePtr> _byId;  // the listed games by id
    int _lastIndex = 1;
    engine::ScopedSubscription _tabSelected;
};

}  // namespace Mafia::Presentation::Main::LiveGamesPage
