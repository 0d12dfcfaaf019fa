#pragma once
// The rank leaderboard (page 1500): weekly, monthly and seasonal boards by the score of ranked
// games, each showing the running period (with a countdown to its end) or the one before, the
// own row pinned outside the list. Every opening reopens the tab chosen last (the seasonal one
// the first time) on the period it showed last. The info balloon holds the season's prizes.
// A tab's parts: "_leaderboardTimer", "_myUser", "_lastLeaderboardButton",
// "_activeLeaderboardButton"; its list is the rank list below it; "rankLeaderType" is editor data.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/LeaderboardTimer.hpp"
#include "Scripts/Services/Leaderboards/Models/RankLeaderboardServiceOutput.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::LevelLeaderboardPage {
class RankLeaderboardItemView;
class RankLeaderboardScrollController;
}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage

namespace Mafia::Presentation::Main::RankLeaderboardPage {

using LevelLeaderboardPage::PageIndex;

class RankTopUsersTabPage final : public LevelLeaderboardPage::LeaderboardTab, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void OnOpen() override;

    void GetTopUsers(PageIndex page);
    void SetData(PageIndex page, const std::optional<Row>& user, std::vector<Row> rows);
    void ResetValues();

    void set_rankLeaderType(std::int32_t value) { _rankLeaderType = static_cast<RankLeaderboardType>(value); }
    PageIndex lastPage() const { return _lastPage; }
    LevelLeaderboardPage::RankLeaderboardScrollController* list() const { return _list; }
    LeaderboardTimer* timer() const { return _leaderboardTimer; }

protected:
    void Awake() override;

private:
    RankLeaderboardType _rankLeaderType = RankLeaderboardType::Weekly;
    PageIndex _lastPage = PageIndex::Page1;
    LevelLeaderboardPage::RankLeaderboardScrollController* _list = nullptr;
    LeaderboardTimer* _leaderboardTimer = nullptr;
    LevelLeaderboardPage::RankLeaderboardItemView* _myUser = nullptr;
    engine::ui::Button* _lastLeaderboardButton = nullptr;
    engine::ui::Button* _activeLeaderboardButton = nullptr;
    std::vector<engine::ScopedSubscription> _wiring;
};

class RankLeaderboardPageController : public Core::MVC::Controller {
public:
    using Inject = engine::Inject<Services::Startup::IStartupService>;
    explicit RankLeaderboardPageController(std::shared_ptr<Services::Startup::IStartupService> startupService)
        : _startupService(std::move(startupService)) {}

    // The season's prizes from the server's settings.
    std::string GetInfoMessage() const;

private:
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
};

class RankLeaderboardPage final : public LevelLeaderboardPage::LeaderboardPageBase,
                                  public Core::MVC::IView<RankLeaderboardPageController> {
public:
    static constexpr const char* IndexNotFound = "Index Not Found In RankLeaderboardPage";
    RankLeaderboardPage()
        : LeaderboardPageBase(Services::Enums::PageType::RankLeaderboard, 3, 2, IndexNotFound) {}

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<RankLeaderboardPageController> controller) { _controller = std::move(controller); }
    std::shared_ptr<RankLeaderboardPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<RankLeaderboardPageController> value) override { _controller = std::move(value); }

protected:
    void OnOpen() override;

private:
    std::shared_ptr<RankLeaderboardPageController> _controller;
    Plugins::PersianSupport::PersianText* _infoText = nullptr;
};

}  // namespace Mafia::Presentation::Main::RankLeaderboardPage
