/*
 * Makes the lobby page's components known to the layout system: each class is registered under a
 * layout name, together with the values a layout may set on it. Values arrive through setters, a
 * lambda or direct member pointers, depending on the type. The widgets a component works with are
 * not listed here; views such as the room and the level badge bind those in their own BindFields.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageComponents.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPage.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPlayerItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyTrustHeader.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/LobbyPage/ProfilePagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::LobbyPage {

// The quoted names are independent of the C++ names. Renaming a class or setter leaves layouts
// working, while changing a string here means changing the layouts that use it.
void RegisterLobbyPageComponents(engine::ui::ComponentRegistry& registry) {
    {
        auto type = registry.Register<LobbyPage>("LobbyPage");
        // Typed as the base PagePanel pointer, so the room or the profile panel fits equally well.
        type.Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(LobbyPage&, Services::Navigation::PagePanel*)>(
                                   [](LobbyPage& page, Services::Navigation::PagePanel* panel) {
                                       page.activePagePanel = panel;
                                   }));
    }
    registry.Register<LobbiesPagePanel>("LobbiesPagePanel");
    // Each list holds the seat places for two lobby sizes. LobbyPagePanel::LayoutFor picks one by
    // the required player count, so a lobby for 12 uses _11_12Transforms.
    registry.Register<LobbyPagePanel>("LobbyPagePanel")
        .Property("_5_6Transforms", &LobbyPagePanel::set_5_6Transforms)
        .Property("_7_8Transforms", &LobbyPagePanel::set_7_8Transforms)
        .Property("_9_10Transforms", &LobbyPagePanel::set_9_10Transforms)
        .Property("_11_12Transforms", &LobbyPagePanel::set_11_12Transforms)
        .Property("_13_14Transforms", &LobbyPagePanel::set_13_14Transforms)
        .Property("_15_16Transforms", &LobbyPagePanel::set_15_16Transforms);
    registry.Register<LobbyPlayerItemView>("LobbyPlayerItemView")
        .Property("_lobbyUserType", &LobbyPlayerItemView::set_lobbyUserType)
        .Property("_isReadySprite", &LobbyPlayerItemView::set_isReadySprite)
        .Property("_isNotReadySprite", &LobbyPlayerItemView::set_isNotReadySprite);
    registry.Register<MicrophoneButton>("MicrophoneButton")
        .Property("_activeSprite", &MicrophoneButton::set_activeSprite)
        .Property("_deactiveSprite", &MicrophoneButton::set_deactiveSprite)
        .Property("_deactiveMicrophoneTime", &MicrophoneButton::set_deactiveMicrophoneTime);
    registry.Register<ProfilePagePanel>("ProfilePagePanel");
    // These two are bound as members rather than through setters, so they must stay accessible
    // from this function, and no code of the class runs when they are written.
    registry.Register<TrustedLobby>("TrustedLobby")
        .Field("_inactiveStatusSprite", &TrustedLobby::_inactiveStatusSprite)
        .Field("_activeStatusSprite", &TrustedLobby::_activeStatusSprite);
    registry.Register<NotTrustedLobby>("NotTrustedLobby");
    registry.Register<LobbyTrustPopup>("LobbyTrustPopup");
    registry.Register<Scroller::LobbiesScrollController>("LobbiesScrollController");
    registry.Register<Scroller::LobbyItemView>("LobbyItemView");
    // The position in the list is the level, so five entries cover levels 0 to 4. The setter only
    // stores the list; the picture changes with the next set_Level.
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
    // The spelling of autoIntialize is part of the registered name, so layouts have to use it
    // exactly as written.
    registry.Register<SetupTypesSelector>("SetupTypesSelector")
        .Property("autoIntialize", &SetupTypesSelector::set_autoIntialize)
        .Property("setupTypes", &SetupTypesSelector::set_setupTypes);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
