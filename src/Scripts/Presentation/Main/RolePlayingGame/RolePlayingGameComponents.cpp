/*
 * Puts the RolePlaying table's component types into a registry, each under a string name equal to
 * its class name without the namespace. The page also gets a settable property, and the three
 * result types go through a helper shared with other result pages. The strings are what layout
 * files refer to, so renaming a class must not change its string unless the layouts change with
 * it.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGameComponents.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/GamePagePanel/RolePlayingGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingDeclarationButtons.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoActionView.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoChooseDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::RolePlayingGame {

// Fills only the registry it is given and keeps no state of its own. The using directive lets the
// types of the Players namespace stand unqualified below, while those of GamePagePanel and
// ResultGamePagePanel still need their prefix.
void RegisterRolePlayingGameComponents(engine::ui::ComponentRegistry& registry) {
    using namespace Players;
    {
        // The handle returned by Register is kept here because a property is added to it; the
        // inner scope ends its life before the plain registrations start.
        auto type = registry.Register<RolePlayingGamePage>("RolePlayingGamePage");
        // The std::function spells out the setter's signature: the page by reference and the panel
        // as a raw pointer.
        type.Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(RolePlayingGamePage&, Services::Navigation::PagePanel*)>(
                                   [](RolePlayingGamePage& page, Services::Navigation::PagePanel* panel) {
                                       // The setter only assigns the pointer; it neither opens the
                                       // panel nor notifies the page.
                                       page.activePagePanel = panel;
                                   }));
    }
    registry.Register<GamePagePanel::RolePlayingGamePagePanel>("RolePlayingGamePagePanel");
    registry.Register<RolePlayingPlayers>("RolePlayingPlayers");
    registry.Register<NightRolePlayingPlayers>("NightRolePlayingPlayers");
    registry.Register<RolePlayingPlayer>("RolePlayingPlayer");
    registry.Register<RolePlayingPlayerActionViewer>("RolePlayingPlayerActionViewer");
    registry.Register<RolePlayingPlayerRole>("RolePlayingPlayerRole");
    registry.Register<RolePlayingGunButton>("RolePlayingGunButton");
    registry.Register<RolePlayingInnocentChildButton>("RolePlayingInnocentChildButton");
    registry.Register<RolePlayingExploderButton>("RolePlayingExploderButton");
    registry.Register<RolePlayingSamuraiButton>("RolePlayingSamuraiButton");
    registry.Register<RolePlayingNatoChooseDialogBox>("RolePlayingNatoChooseDialogBox");
    registry.Register<RolePlayingNatoRoleButton>("RolePlayingNatoRoleButton");
    registry.Register<RolePlayingNatoActionView>("RolePlayingNatoActionView");
    registry.Register<RolePlayingGunDialogBox>("RolePlayingGunDialogBox");
    // The template arguments and the names run in the same order: panel, scroll controller, row
    // view. The names are all plain strings, so swapping two of them would still compile and
    // register a type under the wrong name.
    Game::Result::RegisterResultPage<ResultGamePagePanel::RolePlayingResultGamePagePanel,
                                     ResultGamePagePanel::RolePlayingResultGameScrollController,
                                     ResultGamePagePanel::RolePlayingHistoryItemView>(
        registry, "RolePlayingResultGamePagePanel", "RolePlayingResultGameScrollController", "RolePlayingHistoryItemView");
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame
