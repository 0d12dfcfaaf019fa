#pragma once
// The home page's main panel: the player's card and counters, the game roads, and the
// switchboard of the hubs. Every opening makes sure the main hub runs and consumes a game
// model that a table left for joining as moderator; the main hub's connection resumes the
// game the player is still in (or connects the group hub); a game hub's connection runs the
// game road into its table.
// Parts: "_background" (scaled in on every opening), "_myUserItemView" (a UserItemView), "_levelText", "_scoreText", "_experience" (a
// FillImage), "_friendlyGameButton", "_rankedGameButton" (GameButtons), the buttons
// "_changeDisplayNameButton", "_shareButton", "_telegramButton", "_tutorialButton",
// "_inboxesButton", "_levelLeaderboardButton", "_rankLeaderboardButton", "_liveGamesButton",
// "_offersButton", the badges "_inboxesCounter", "_achievementCounter" and the marker
// "_dailyReward"; all but the card optional.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class Counter;
class FillImage;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::Main::User {
class UserItemView;
}
namespace Mafia::Presentation::Settings {
struct LinkSettings;
}
namespace Mafia::Services::Platform {
class IExternalLinkService;
}
namespace engine::platform {
class DataDirectory;
}

namespace Mafia::Presentation::Main::HomePage {

class GameButton;

class MainMenuPage : public Services::Navigation::PagePanel,
                     public engine::ui::IBindable,
                     public Core::MVC::IView<MainMenuController> {
public:
    static constexpr const char* PosterFileName = "SharingPoster.jpg";
    static constexpr const char* PosterMimeType = "image/jpg";
    // {0}: the link of the application's page in the store.
    static constexpr const char* ShareText = "بیاید مافیا بازی  \n  لینک مایکت {0}";

    void Inject(std::shared_ptr<MainMenuController> controller, std::shared_ptr<engine::platform::DataDirectory> directory,
                std::shared_ptr<Settings::LinkSettings> links,
                std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<MainMenuController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<MainMenuController> value) override { _controller = std::move(value); }

    // The pending models a table hands over for joining as moderator; empty normally.
    MainMenuController::CommandoModel commandoGameModelService;
    MainMenuController::InterrogatorModel interrogatorGameModelService;
    MainMenuController::RolePlayingModel rolePlayingGameModelService;

    std::function<void(MainMenuPage&)> onOpen;
    std::function<void()> onClickShopButton;

    void RunHub();
    void SetValues();
    void ShowDailyRewardButton();
    void JoinAsModerator(const std::string& id, Domain::Enums::SetupType setupType);
    void Disconnect();
    void CloseConnection();
    void NewInboxMessageNotified();
    void NewInboxMessageCountChanged(std::int32_t value);
    void AchievementPointCount(std::int32_t value);
    void RankedGame();
    void FriendlyGame();
    void OpenShop();
    void PlayAnimation();
    // The poster copied out of the read-only assets once, then the share sheet with the text.
    void Share();
    void Telegram();

    bool canShowDailyReward() const { return _canShowDailyReward; }
    Components::Counter* inboxesCounter() const { return _inboxesCounter; }

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void OpenPage(Services::Enums::PageType type);
    void DetachGameHubs();

    engine::GameObject* _background = nullptr;
    User::UserItemView* _myUserItemView = nullptr;
    Plugins::PersianSupport::PersianText* _levelText = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;
    Components::FillImage* _experience = nullptr;
    GameButton* _friendlyGameButton = nullptr;
    GameButton* _rankedGameButton = nullptr;
    engine::ui::Button* _changeDisplayNameButton = nullptr;
    engine::ui::Button* _shareButton = nullptr;
    engine::ui::Button* _telegramButton = nullptr;
    engine::ui::Button* _tutorialButton = nullptr;
    engine::ui::Button* _inboxesButton = nullptr;
    engine::ui::Button* _levelLeaderboardButton = nullptr;
    engine::ui::Button* _rankLeaderboardButton = nullptr;
    engine::ui::Button* _liveGamesButton = nullptr;
    engine::ui::Button* _offersButton = nullptr;
    Components::Counter* _inboxesCounter = nullptr;
    Components::Counter* _achievementCounter = nullptr;
    engine::GameObject* _dailyReward = nullptr;
    bool _canShowDailyReward = true;

    std::shared_ptr<MainMenuController> _controller;
    std::shared_ptr<engine::platform::DataDirectory> _directory;
    std::shared_ptr<Settings::LinkSettings> _links;
    std::shared_ptr<Services::Platform::IExternalLinkService> _externalLinkService;
    engine::ScopedSubscription _mainHubConnected;
    engine::ScopedSubscription _disconnect;
    engine::ScopedSubscription _inboxNotified;
    engine::ScopedSubscription _failed;
    engine::ScopedSubscription _commandoConnected;
    engine::ScopedSubscription _interrogatorConnected;
    engine::ScopedSubscription _rolePlayingConnected;
    std::weak_ptr<Services::Startup::Models::AccountDetailsServiceOutput> _cardAccount;  // the card's listeners are on it
    engine::ScopedSubscription _levelChanged;
    std::vector<engine::ScopedSubscription> _buttonClicks;  // wired once, when the page wakes
    engine::ScopedSubscription _experienceChanged;
};

}  // namespace Mafia::Presentation::Main::HomePage
