#pragma once
// The ranked search page (page 1300): while the server looks for players it shows how many
// are searching, a waiting text whose dots grow every 0.3 s and the search's guides one after
// another every 10 s (shuffled once), and offers to stop. Navigation is blocked meanwhile, so
// the back key does nothing. When the server starts the ranked game the page shows that the
// game has started and its controller hands the player over to the table.
// Parts: "_stopSearchButton", "_gameStartedMessage", "_memberCount", "_waitingtext", "_guidetext".

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankGamePageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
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
namespace Mafia::Services::RankedGames {
class IRankedGamesService;
}

namespace Mafia::Presentation::Main::RankGamePage {

class RankGamePage : public Services::Navigation::Page,
                     public Core::MVC::IView<RankGamePageController>,
                     public engine::ui::IBindable {
public:
    static constexpr std::array<const char*, 4> WaitingTexts = {"در حال یافتن بازیکنان", "در حال یافتن بازیکنان.",
                                                                "در حال یافتن بازیکنان..", "در حال یافتن بازیکنان..."};
    static constexpr const char* MemberCountFormat = "تعداد افراد در حال جستجو <color=green>{0}</color> نفر";
    static constexpr double WaitingStep = 0.3;
    static constexpr double GuideStep = 10;

    RankGamePage() { type = Services::Enums::PageType::RankGamePage; }

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<RankGamePageController> controller,
                std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService);
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<RankGamePageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<RankGamePageController> value) override { _controller = std::move(value); }

    void StopSearch();
    void Back();
    void MemberCountChanged(std::int32_t count);
    void RankedGameStarted(Domain::Enums::GameType type);
    void RankedGameSearchStopped();

    // The guides in the order they are shown.
    const std::vector<std::string>& guides() const { return _guides; }

    engine::ui::Button* _stopSearchButton = nullptr;
    engine::GameObject* _gameStartedMessage = nullptr;
    Plugins::PersianSupport::PersianText* _memberCount = nullptr;
    Plugins::PersianSupport::PersianText* _waitingtext = nullptr;
    Plugins::PersianSupport::PersianText* _guidetext = nullptr;

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Job WaitingAnimation();
    engine::Job GuideRotation();
    void StopJobs();

    std::shared_ptr<RankGamePageController> _controller;
    std::shared_ptr<Services::RankedGames::IRankedGamesService> _rankedGamesService;
    engine::ScopedSubscription _stopClicked;
    std::optional<engine::Job> _waiting;
    std::optional<engine::Job> _guideJob;
    std::vector<std::string> _guides;
};

}  // namespace Mafia::Presentation::Main::RankGamePage
