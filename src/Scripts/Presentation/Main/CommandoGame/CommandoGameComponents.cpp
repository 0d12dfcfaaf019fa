/*
 * Makes the mode's page, panels, table parts, dialogs and buttons known to the component registry,
 * each under the text name a layout uses for it. Types with values to be set from outside also
 * list their properties, each tied to a setter. Registration only describes the types; nothing is
 * created or shown here.
 */
#include "Scripts/Presentation/Main/CommandoGame/CommandoGameComponents.hpp"

#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/GamePagePanel/CommandoGamePagePanel.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeader.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/NightCommandoTable.hpp"
#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultComponents.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::CommandoGame {

// The strings are keys, not labels: they must match the layouts letter for letter, including
// spellings such as CommadnoGamePage and CommadnoHeader. Renaming a class leaves its key alone,
// while changing a key breaks the layouts that use it. A new view of this mode needs a line here
// before a layout can name it.
void RegisterCommandoGameComponents(engine::ui::ComponentRegistry& registry) {
    // The three names follow the order of the three template arguments: page, scroll controller,
    // item view. All are plain strings, so swapping two would still compile.
    Game::Result::RegisterResultPage<ResultGamePagePanel::CommandoResultGamePagePanel, ResultGamePagePanel::ResultGameScrollController,
                                     ResultGamePagePanel::CommandoHistoryItemView>(registry, "CommandoResultGamePagePanel", "ResultGameScrollController",
                                                                               "CommandoHistoryItemView");
    registry.Register<CommadnoGamePage>("CommadnoGamePage")
        .Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(CommadnoGamePage&, Services::Navigation::PagePanel*)>(
                                   [](CommadnoGamePage& page, Services::Navigation::PagePanel* panel) {
                                       // The panel is a plain data member without a setter, so a
                                       // lambda does the assignment. It is wrapped in an explicit
                                       // std::function because the property's type is spelled out
                                       // as a template argument. The page stores only the raw
                                       // pointer and does not take ownership.
                                       page.activePagePanel = panel;
                                   }));
    registry.Register<GamePagePanel::CommandoGamePagePanel>("CommandoGamePagePanel");
    registry.Register<Table::CommandoTable>("CommandoTable");
    registry.Register<Footer::CommandoFooter>("CommandoFooter");
    registry.Register<Footer::NightCommandoFooter>("NightCommandoFooter");
    registry.Register<Header::CommadnoHeader>("CommadnoHeader");
    registry.Register<Header::CommandoAirHandler>("CommandoAirHandler");
    registry.Register<Header::CommandoMessageHandler>("CommandoMessageHandler");
    registry.Register<Header::CommandoRoleHandler>("CommandoRoleHandler")
        .Property("roleCardTemplate", &Header::CommandoRoleHandler::set_roleCardTemplate);
    using Card = Header::CommandoRoleDetails;
    // The six sprites form three pairs, citizen and mafia, for card, shadow and title. Each setter
    // must stay beside its own name: mixing up two of them compiles and only shows as a wrong
    // picture.
    registry.Register<Card>("CommandoRoleDetails")
        .Property("citizenCardSprite", &Card::set_citizenCardSprite)
        .Property("mafiaCardSprite", &Card::set_mafiaCardSprite)
        .Property("citizenShadowSprite", &Card::set_citizenShadowSprite)
        .Property("mafiaShadowSprite", &Card::set_mafiaShadowSprite)
        .Property("citizenTitleSprite", &Card::set_citizenTitleSprite)
        .Property("mafiaTitleSprite", &Card::set_mafiaTitleSprite);
    registry.Register<Players::CommandoPlayers>("CommandoPlayers");
    registry.Register<Players::CommandoPlayer>("CommandoPlayer");
    registry.Register<Players::CommandoPlayerActionViewer>("CommandoPlayerActionViewer");
    registry.Register<Players::NatoActionView>("NatoActionView");
    registry.Register<Players::CommandoPlayerRole>("CommandoPlayerRole");
    registry.Register<Players::NightCommandoPlayers>("NightCommandoPlayers");
    registry.Register<Players::NatoChooseDialogBox>("NatoChooseDialogBox");
    // The role is a property, so several buttons can share this one class and differ only in the
    // value each is given.
    registry.Register<Players::NatoRoleButton>("NatoRoleButton")
        .Property("setupTypeRole", &Players::NatoRoleButton::set_setupTypeRole);
    registry.Register<Players::CommandoGunDialogBox>("CommandoGunDialogBox");
    registry.Register<Players::CommandoGunButton>("CommandoGunButton");
    registry.Register<Table::NightCommandoTable>("NightCommandoTable");
    registry.Register<Table::CommadnoMafiaActionDialogBox>("CommadnoMafiaActionDialogBox");
    // As with the role button, the action comes from the property and not from a subclass.
    registry.Register<Table::CommandoMafiaActionButton>("CommandoMafiaActionButton")
        .Property("commandoGameMafiaActionType", &Table::CommandoMafiaActionButton::set_commandoGameMafiaActionType);
}

}  // namespace Mafia::Presentation::Main::CommandoGame
