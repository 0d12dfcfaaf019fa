#pragma once
// The home page's bottom bar: three buttons that switch between the group, main-menu and shop
// panels, the currency buttons that open the shop on their section, and the daily-reward
// marker that sends the shop to the daily rewards. The button of the panel opened last is
// the raised one.
// Parts: "_group", "_mainMenu", "_shop" (NavigationButtons); the panels, the currency
// buttons and the daily-reward marker are set by the layout.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Mafia::Services::Navigation {
class INavigationService;
class PagePanel;
}  // namespace Mafia::Services::Navigation

namespace Mafia::Presentation::Main::HomePage {

class GroupPage;
class MainMenuPage;
class ShopPage;

class NavigationButton : public engine::Component {
public:
    static constexpr float FirstPosition = 78.0f;
    static constexpr float RaisedOffset = 35.0f;
    static constexpr double MoveDuration = 0.1;  // seconds, for the icon and the label

    std::string _activeSprite;
    std::string _deactiveSprite;
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::GameObject* _icon = nullptr;
    engine::ui::Text* _text = nullptr;
    std::function<void()> onSelect;

    void MoveToUp();
    void MoveToDown();
    void Select();
    bool raised() const { return _raised; }

protected:
    void Awake() override;

private:
    // Moves the icon to the height and fades the label to the alpha; a move under way is
    // replaced.
    void Animate(float iconHeight, float labelAlpha);

    float _firstpos = FirstPosition;
    bool _raised = false;
};

class NavigationBar : public engine::Component, public engine::ui::IBindable {
public:
    void Construct(std::shared_ptr<Services::Navigation::INavigationService> navigationService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void set_groupPage(GroupPage* panel) { _groupPage = panel; }
    void set_mainMenuPage(MainMenuPage* panel) { _mainMenuPage = panel; }
    void set_shopPage(ShopPage* panel) { _shopPage = panel; }
    void set_gemButton(engine::ui::Button* button) { _gemButton = button; }
    void set_coinButton(engine::ui::Button* button) { _coinButton = button; }
    void set_dailyReward(engine::GameObject* marker) { _dailyReward = marker; }

    void OpenMainMenu();
    void OpenGroup();
    void OpenShop();
    void OpenShop2();
    void OpenShopInSpecialOffer();
    // Raises the button of the panel that opened, lowers the two others.
    void OnPanelOpened(Services::Navigation::PagePanel& panel);

    NavigationButton* mainMenuButton() const { return _mainMenu; }
    NavigationButton* groupButton() const { return _group; }
    NavigationButton* shopButton() const { return _shop; }

protected:
    void Awake() override;

private:
    void Open(Services::Navigation::PagePanel* panel);

    engine::ui::Button* _gemButton = nullptr;
    engine::ui::Button* _coinButton = nullptr;
    engine::GameObject* _dailyReward = nullptr;
    NavigationButton* _group = nullptr;
    NavigationButton* _mainMenu = nullptr;
    NavigationButton* _shop = nullptr;
    GroupPage* _groupPage = nullptr;
    MainMenuPage* _mainMenuPage = nullptr;
    ShopPage* _shopPage = nullptr;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::vector<engine::ScopedSubscription> _buttonClicks;
};

}  // namespace Mafia::Presentation::Main::HomePage
