#pragma once
// The home page's video-ad button: it starts the rewarded-video network once, when it first
// runs, and shows its button exactly while the player may watch a video (no waiting time, or
// one that has passed on the device's clock), checked every frame. The button opens the shop
// panel at its coin section, where the free-video cell is.
// Parts: "_showAddButton" (a button); "_shopPage" is set by the home page layout.

#include "engine/FoundObject.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Presentation::Settings {
struct AdSettings;
}

namespace Mafia::Presentation::Main::HomePage {

class MainMenuPage;

class ShopPage;

// The player may watch a rewarded video now.
bool RewardedVideoReady(const Services::Startup::IStartupService* startupService);

class AdManager : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* InitializedText = " Initialized Successfully.";

    ShopPage* _shopPage = nullptr;

    void InjectServices(std::shared_ptr<Services::Startup::IStartupService> startupService,
                        std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                        std::shared_ptr<Settings::AdSettings> adSettings,
                        std::shared_ptr<Services::Debugger::IDebuggerService> debugger);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Initialize();
    bool IsReady() const;
    void OpenShop();

    engine::ui::Button* showAddButton() const { return _showAddButton; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::ui::Button* _showAddButton = nullptr;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Settings::AdSettings> _adSettings;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    engine::ScopedSubscription _clicked;
    engine::FoundObject<MainMenuPage> _mainMenu;  // the panel the button stands over
};

}  // namespace Mafia::Presentation::Main::HomePage
