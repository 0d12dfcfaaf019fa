#pragma once
// The own profile's game-history tab: every opening fetches the player's past games and lists
// them in the server's order; a tapped row opens the result panel of the game's mode over the
// profile and asks it for that game. The list is the history list below the tab; the three
// result panels are found in the page that holds the tab.

#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesItemView.hpp"
#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"

#include <memory>

namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Game::Result {
class ResultGamePagePanelBase;
}

namespace Mafia::Presentation::Main::MyProfilePage {

class GameHistoriesScrollController
    : public ProfilePage::RowList<Services::Game::Models::GameHistoriesServiceOutput, GameHistoriesItemView> {
public:
    static constexpr const char* kCellLayout = "Profile/GameHistoriesItemView";

protected:
    const char* cellLayout() const override { return kCellLayout; }
    float CellSize(int) const override { return 280; }
};

class GameHistoriesTab : public Components::TabPage {
public:
    using Row = Services::Game::Models::GameHistoriesServiceOutput;

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                std::shared_ptr<Services::Game::IGameService> gameService,
                std::shared_ptr<Services::Navigation::INavigationService> navigationService);

    void OnOpen() override;
    void GetGameHistories();
    void GetGameHistory(const Row& row);

    GameHistoriesScrollController* scroll() const { return _scroll; }

protected:
    void Awake() override;

private:
    Game::Result::ResultGamePagePanelBase* Panel(Domain::Enums::SetupType setupType) const;

    GameHistoriesScrollController* _scroll = nullptr;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
