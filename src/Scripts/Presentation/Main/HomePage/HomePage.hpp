#pragma once
// The home page: the page sign-in leads to and every game table returns to. Three panels,
// the main menu, the group panel and the shop panel, switched by the bottom bar; the page
// records the panel opened last (the navigation reopens it with the page). On every opening
// it asks the player to rate the app while the account asks for it. A table left through its
// join-as-moderator button leaves its game model here for the main menu's next opening.
// Parts: "title" (a shaped text); the panels and the bottom bar are set by the layout.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePageController.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::HomePage {

class GroupPage;
class MainMenuPage;
class NavigationBar;
class ShopPage;

class HomePage : public Services::Navigation::Page,
                 public engine::ui::IBindable,
                 public Core::MVC::IView<HomePageController> {
public:
    static constexpr const char* Title = "خانه";

    HomePage();

    void Inject(std::shared_ptr<HomePageController> controller);
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    std::shared_ptr<HomePageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<HomePageController> value) override { _controller = std::move(value); }

    void set_groupPage(GroupPage* panel) { _groupPage = panel; }
    void set_mainMenuPage(MainMenuPage* panel) { _mainMenuPage = panel; }
    void set_shopPage(ShopPage* panel) { _shopPage = panel; }
    void set_navigationBar(NavigationBar* bar) { _navigationBar = bar; }

    // Each stores the model as the main menu's pending model of its mode, nothing else.
    void set_commandoGameModelService(MainMenuController::CommandoModel model);
    void set_interrogatorGameModelService(MainMenuController::InterrogatorModel model);
    void set_rolePlayingGameModelService(MainMenuController::RolePlayingModel model);

    void OnOpenPagePanel(Services::Navigation::PagePanel& panel);
    void RateAndRulesDialog();

    MainMenuPage* mainMenuPage() const { return _mainMenuPage; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ListenToPanels();

    Plugins::PersianSupport::PersianText* _title = nullptr;
    GroupPage* _groupPage = nullptr;
    MainMenuPage* _mainMenuPage = nullptr;
    ShopPage* _shopPage = nullptr;
    NavigationBar* _navigationBar = nullptr;
    std::shared_ptr<HomePageController> _controller;
    std::vector<engine::ScopedSubscription> _panelOpened;
};

}  // namespace Mafia::Presentation::Main::HomePage
