/*
 * Gives the layout registry the names of the home page's types and of the members a layout may
 * fill. Field entries name a data member directly, while Property entries go through a setter,
 * which the page needs because its panel pointers are private. The strings are the link to the
 * layouts, so renaming one means renaming it there too.
 */
#include "Scripts/Presentation/Main/HomePage/HomePageComponents.hpp"

#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePanels.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/GameButton.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Presentation/Main/HomePage/NavigationBar.hpp"
#include "Scripts/Presentation/Main/HomePage/PushTokenInitializer.hpp"
#include "Scripts/Presentation/Main/Header/BallonBox.hpp"
#include "Scripts/Presentation/Main/Header/SettingMenu.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::HomePage {

using Services::Navigation::PagePanel;

void RegisterHomePageComponents(engine::ui::ComponentRegistry& registry) {
    // activePagePanel is inherited, not declared by HomePage itself; it is listed here so that a
    // layout can name the starting panel.
    registry.Register<HomePage>("HomePage")
        .Field("activePagePanel", &HomePage::activePagePanel)
        .Property("_groupPage", &HomePage::set_groupPage)
        .Property("_mainMenuPage", &HomePage::set_mainMenuPage)
        .Property("_shopPage", &HomePage::set_shopPage)
        .Property("_navigationBar", &HomePage::set_navigationBar);
    registry.Register<MainMenuPage>("MainMenuPage");
    // Awake subscribes to _button once and does nothing when it is null, so the layout has to fill
    // it before then. The onClick callback is not listed and is set from code.
    registry.Register<GameButton>("GameButton").Field("_button", &GameButton::_button).Field("_coinText", &GameButton::_coinText);
    registry.Register<NavigationButton>("NavigationButton")
        .Field("_activeSprite", &NavigationButton::_activeSprite)
        .Field("_deactiveSprite", &NavigationButton::_deactiveSprite)
        .Field("_backgroundImage", &NavigationButton::_backgroundImage)
        .Field("_button", &NavigationButton::_button)
        .Field("_icon", &NavigationButton::_icon)
        .Field("_text", &NavigationButton::_text);
    registry.Register<PushTokenInitializer>("PushTokenInitializer");
    registry.Register<Header::SettingMenu>("SettingMenu");
    registry.Register<Header::BallonBox>("BallonBox");
    // The bar keeps its own panel pointers apart from the page's, so a layout has to give the
    // panels to both.
    registry.Register<NavigationBar>("NavigationBar")
        .Property("_groupPage", &NavigationBar::set_groupPage)
        .Property("_mainMenuPage", &NavigationBar::set_mainMenuPage)
        .Property("_shopPage", &NavigationBar::set_shopPage)
        .Property("_gemButton", &NavigationBar::set_gemButton)
        .Property("_coinButton", &NavigationBar::set_coinButton)
        .Property("_dailyReward", &NavigationBar::set_dailyReward);
}

}  // namespace Mafia::Presentation::Main::HomePage
