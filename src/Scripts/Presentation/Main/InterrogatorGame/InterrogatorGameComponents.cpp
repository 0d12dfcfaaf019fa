/*
 * Registers the Interrogator mode's page, panels, seats, header, footer and dialogs with the UI
 * component registry, each under a string name. One function does it all on the registry it is
 * given and keeps no state of its own. Some registrations chain Property calls, which tie a
 * property name to a setter of that component. The names are plain strings the compiler cannot
 * check, so renaming a class does not rename its component, and a changed string must be changed
 * wherever it is used.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGameComponents.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/GamePagePanel/InterrogatorGamePagePanel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNatoChooseDialogBox.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/NightInterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultComponents.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::InterrogatorGame {

void RegisterInterrogatorGameComponents(engine::ui::ComponentRegistry& registry) {
    // The types and the names are passed in the same order: panel, scroll controller, history
    // item. Swapping two names would still compile.
    Game::Result::RegisterResultPage<ResultGamePagePanel::InterrogatorResultGamePagePanel, ResultGamePagePanel::InterrogatorResultGameScrollController,
                                     ResultGamePagePanel::InterrogatorHistoryItemView>(registry, "InterrogatorResultGamePagePanel", "InterrogatorResultGameScrollController",
                                                                               "InterrogatorHistoryItemView");
    // This property is written by assigning a member of the page, so a lambda takes the place of
    // the setter pointers used further down.
    registry.Register<InterrogatorGamePage>("InterrogatorGamePage")
        .Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(InterrogatorGamePage&, Services::Navigation::PagePanel*)>(
                                   [](InterrogatorGamePage& page, Services::Navigation::PagePanel* panel) {
                                       page.activePagePanel = panel;
                                   }));
    registry.Register<GamePagePanel::InterrogatorGamePagePanel>("InterrogatorGamePagePanel");
    registry.Register<Table::InterrogatorTable>("InterrogatorTable");
    registry.Register<Footer::InterrogatorFooter>("InterrogatorFooter");
    registry.Register<Header::InterrogatorHeader>("InterrogatorHeader");
    registry.Register<Header::InterrogatorAirHandler>("InterrogatorAirHandler");
    registry.Register<Header::InterrogatorMessageHandler>("InterrogatorMessageHandler");
    // The template arrives through a setter, so the handler exists for a while without one.
    registry.Register<Header::InterrogatorRoleHandler>("InterrogatorRoleHandler")
        .Property("roleCardTemplate", &Header::InterrogatorRoleHandler::set_roleCardTemplate);
    using Card = Header::InterrogatorRoleDetails;
    // The six pictures are citizen and mafia pairs for the card, the shadow and the title. The
    // role's side chooses between them, so a crossed pair here would draw roles on the other
    // side's picture.
    registry.Register<Card>("InterrogatorRoleDetails")
        .Property("citizenCardSprite", &Card::set_citizenCardSprite)
        .Property("mafiaCardSprite", &Card::set_mafiaCardSprite)
        .Property("citizenShadowSprite", &Card::set_citizenShadowSprite)
        .Property("mafiaShadowSprite", &Card::set_mafiaShadowSprite)
        .Property("citizenTitleSprite", &Card::set_citizenTitleSprite)
        .Property("mafiaTitleSprite", &Card::set_mafiaTitleSprite);
    // The night footer is a component of its own beside the day footer, as are the night seats and
    // the night table below.
    registry.Register<Footer::NightInterrogatorFooter>("NightInterrogatorFooter");
    registry.Register<Players::InterrogatorPlayers>("InterrogatorPlayers");
    registry.Register<Players::NightInterrogatorPlayers>("NightInterrogatorPlayers");
    registry.Register<Players::InterrogatorPlayer>("InterrogatorPlayer");
    registry.Register<Players::InterrogatorPlayerActionViewer>("InterrogatorPlayerActionViewer");
    registry.Register<Players::InterrogatorNatoActionView>("InterrogatorNatoActionView");
    registry.Register<Players::InterrogatorPlayerRole>("InterrogatorPlayerRole");
    registry.Register<Players::InterrogatorNatoChooseDialogBox>("InterrogatorNatoChooseDialogBox");
    // The role is a property of the button, so one class can serve several roles.
    registry.Register<Players::InterrogatorNatoRoleButton>("InterrogatorNatoRoleButton")
        .Property("setupTypeRole", &Players::InterrogatorNatoRoleButton::set_setupTypeRole);
    registry.Register<Table::NightInterrogatorTable>("NightInterrogatorTable");
    registry.Register<Table::InterrogatorMafiaActionDialogBox>("InterrogatorMafiaActionDialogBox");
    // The action is set per button in the same way as the role above.
    registry.Register<Table::InterrogatorMafiaActionButton>("InterrogatorMafiaActionButton")
        .Property("mafiaActionType", &Table::InterrogatorMafiaActionButton::set_mafiaActionType);
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame
