#include "Scripts/Presentation/Main/LobbyPage/LobbyPageComponents.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPage.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::LobbyPage {

void RegisterLobbyPageComponents(engine::ui::ComponentRegistry& registry) {
    {
        auto type = registry.Register<LobbyPage>("LobbyPage");
        type.Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(LobbyPage&, Services::Navigation::PagePanel*)>(
                                   [](LobbyPage& page, Services::Navigation::PagePanel* panel) {
                                       page.activePagePanel = panel;
                                   }));
    }
    registry.Register<LobbiesPagePanel>("LobbiesPagePanel");
    registry.Register<Scroller::LobbiesScrollController>("LobbiesScrollController");
    registry.Register<Scroller::LobbyItemView>("LobbyItemView");
    registry.Register<LobbyLevelItemView>("LobbyLevelItemView").Property("levelSprites", &LobbyLevelItemView::set_levelSprites);
    registry.Register<SetupTypeItemView>("SetupTypeItemView")
        .Property("highLightSprite", &SetupTypeItemView::set_highLightSprite)
        .Property("normalSprite", &SetupTypeItemView::set_normalSprite)
        .Property("investigatorSprite", &SetupTypeItemView::set_investigatorSprite)
        .Property("commandoSprite", &SetupTypeItemView::set_commandoSprite)
        .Property("rolePlayingSprite", &SetupTypeItemView::set_rolePlayingSprite);
    registry.Register<AllSetupType>("AllSetupType")
        .Property("highLightSprite", &AllSetupType::set_highLightSprite)
        .Property("normalSprite", &AllSetupType::set_normalSprite);
    registry.Register<SetupTypesSelector>("SetupTypesSelector")
        .Property("autoIntialize", &SetupTypesSelector::set_autoIntialize)
        .Property("setupTypes", &SetupTypesSelector::set_setupTypes);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
