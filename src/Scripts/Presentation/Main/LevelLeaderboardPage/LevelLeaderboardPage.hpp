#pragma once
// The level leaderboard (page 1200): the top players, fetched 50 rows a page as the list is
// scrolled to its end (four pages at most), and the players around the own row, which the list
// shows at its top. Every opening reopens the tab chosen last and fetches it again; a tapped
// row opens that player's profile. The info button toggles the page's balloon.
// Page parts: "_tabController", optional "_infoButton" with "_infoBallonBox" or "_infoPanel". Each tab finds
// its list below it.

#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Services/Leaderboards/Models/LeaderboardUserServiceOutput.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Leaderboards {
class ILeaderboardsService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Users {
class IUsersService;
}
namespace Mafia::Presentation::Components {
class TabController;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::Header {
class BallonBox;
}

namespace engine::anim {
class Tween;
}

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

class LevelLeaderboardScrollController;

// The pages of the paged boards, sent as the query "Page".
enum class PageIndex : std::int32_t { Page1 = 1, Page2 = 2, Page3 = 3, Page4 = 4 };

// The tab pages' services and the one road from a tapped row to the player's profile.
class LeaderboardTab : public Components::TabPage {
public:
    using Row = Services::Leaderboards::Models::LeaderboardUserServiceOutput;

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<Services::Leaderboards::ILeaderboardsService> leaderboardsService,
                std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                std::shared_ptr<Services::Users::IUsersService> usersService,
                std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                std::shared_ptr<Services::Account::IAccountService> accountService);

    void GetStats(const Row& row);

protected:
    std::shared_ptr<Services::Leaderboards::ILeaderboardsService> _leaderboardsService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Users::IUsersService> _usersService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
};

class TopUsersTabPage final : public LeaderboardTab {
public:
    void OnOpen() override;
    void GetTopUsersByLevel(PageIndex page);
    void GoNextPage(std::size_t count);

    // Whether pages 2, 3 and 4 were asked for since the tab opened.
    const std::array<bool, 3>& pages() const { return _pages; }
    LevelLeaderboardScrollController* list() const { return _list; }

protected:
    void Awake() override;

private:
    LevelLeaderboardScrollController* _list = nullptr;
    std::array<bool, 3> _pages{};
};

class NearMeUsersTabPage final : public LeaderboardTab {
public:
    // How long the list takes to move to the own row, eased in and out.
    static constexpr double kMoveToMyRowSeconds = 0.7;

    void OnOpen() override;
    void GetNearbyUsersByLevel();
    // A frame after the rows are shown, the list moves to the own row (at the top of the
    // view, within the list's ends); without the own row it stays.
    void JumpToMyPosition(const std::vector<Row>& rows);

    LevelLeaderboardScrollController* list() const { return _list; }

protected:
    void Awake() override;

private:
    engine::Job MoveToMyRow(std::vector<Row> rows);

    LevelLeaderboardScrollController* _list = nullptr;
    std::shared_ptr<engine::anim::Tween> _move;
};

// A page of tabs that reopens the tab chosen last; an index outside its tabs is logged.
class LeaderboardPageBase : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SelectTabButtons(int index);
    int lastIndex() const { return _lastIndex; }
    Components::TabController* tabController() const { return _tabController; }

protected:
    LeaderboardPageBase(Services::Enums::PageType pageType, int tabCount, int firstIndex, const char* indexError);
    void Awake() override;
    void OnOpen() override;

    engine::ui::Button* _infoButton = nullptr;
    Header::BallonBox* _infoBallonBox = nullptr;
    engine::GameObject* _infoPanel = nullptr;  // shown and hidden by the info button when there is no balloon

private:
    Components::TabController* _tabController = nullptr;
    int _tabCount;
    int _lastIndex;
    const char* _indexError;
    std::vector<engine::ScopedSubscription> _wiring;
};

class LevelLeaderboardPage final : public LeaderboardPageBase {
public:
    static constexpr const char* IndexNotFound = "Index Not Found In LevelLeaderboardPage";
    LevelLeaderboardPage() : LeaderboardPageBase(Services::Enums::PageType::LevelLeaderboard, 2, 0, IndexNotFound) {}
};

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
