#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGameComponents.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/GamePagePanel/RolePlayingGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingDeclarationButtons.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoActionView.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoChooseDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerChallenge.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingModerator.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingModeratorDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::RolePlayingGame {

void RegisterRolePlayingGameComponents(engine::ui::ComponentRegistry& registry) {
    using namespace Players;
    {
        auto type = registry.Register<RolePlayingGamePage>("RolePlayingGamePage");
        type.Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(RolePlayingGamePage&, Services::Navigation::PagePanel*)>(
                                   [](RolePlayingGamePage& page, Services::Navigation::PagePanel* panel) {
                                       page.activePagePanel = panel;
                                   }));
    }
    registry.Register<GamePagePanel::RolePlayingGamePagePanel>("RolePlayingGamePagePanel");
    registry.Register<RolePlayingPlayers>("RolePlayingPlayers");
    registry.Register<NightRolePlayingPlayers>("NightRolePlayingPlayers");
    registry.Register<RolePlayingPlayer>("RolePlayingPlayer");
    registry.Register<RolePlayingPlayerActionViewer>("RolePlayingPlayerActionViewer");
    registry.Register<RolePlayingPlayerChallenge>("RolePlayingPlayerChallenge");
    registry.Register<RolePlayingPlayerRole>("RolePlayingPlayerRole");
    registry.Register<RolePlayingGunButton>("RolePlayingGunButton");
    registry.Register<RolePlayingInnocentChildButton>("RolePlayingInnocentChildButton");
    registry.Register<RolePlayingExploderButton>("RolePlayingExploderButton");
    registry.Register<RolePlayingSamuraiButton>("RolePlayingSamuraiButton");
    registry.Register<RolePlayingModerator>("RolePlayingModerator");
    registry.Register<RolePlayingModeratorDialogBox>("RolePlayingModeratorDialogBox");
    registry.Register<RolePlayingNatoChooseDialogBox>("RolePlayingNatoChooseDialogBox");
    registry.Register<RolePlayingNatoRoleButton>("RolePlayingNatoRoleButton");
    registry.Register<RolePlayingNatoActionView>("RolePlayingNatoActionView");
    registry.Register<RolePlayingGunDialogBox>("RolePlayingGunDialogBox");
    registry.Register<RolePlayingGunButtonDialogBox>("RolePlayingGunButtonDialogBox")
        .Field("_hasBullet", &RolePlayingGunButtonDialogBox::_hasBullet);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame
