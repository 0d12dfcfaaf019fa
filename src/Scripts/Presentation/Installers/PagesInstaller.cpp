/*
 * Registers what the screens run on: the navigation service, two components that live on game
 * objects of their own, and the controllers behind the pages. Lifetimes split in two: navigation,
 * the service runner and the log handler are singles, while SignedInEntry and the controllers are
 * transient, so every request builds a fresh one. State that has to outlive a page therefore
 * belongs in a shared service and not in a controller. Apart from the log handler nothing is made
 * here; the rest waits for its first request.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Permissions/IAndroidPermissionService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Version/IVersionService.hpp"
#include "Scripts/Presentation/Components/LogErrorHandler.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupController.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePageController.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuController.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopController.hpp"
#include "Scripts/Presentation/Settings/AdSettings.hpp"
#include "Scripts/Services/Ads/IAdsService.hpp"
#include "Scripts/Services/ExternalNavigation/IExternalNavigationService.hpp"
#include "Scripts/Services/RewardService/IRewardsService.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxesPageController.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/ProfilePageController.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/RankLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanelController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodeController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordController.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordController.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPageController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbiesController.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankGamePageController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanelController.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupsPageControllers.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanelController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePageController.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePageController.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommandoGamePageController.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePageController.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageController.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Presentation/Installers/ClientPages.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"

#include "engine/Engine.hpp"

namespace Mafia::Presentation::Installers {

// Besides the installer's settings, this area leans on others: navigation resolves the debugger
// service and the engine, and the controllers are built from services bound elsewhere. Those
// bindings may be added before or after this call, as long as they are there when the first object
// is resolved.
void PagesInstaller::InstallBindings(engine::DiContainer& c) {
    using namespace Mafia::Services::Navigation;
    // A method is used because the constructor takes plain settings beside resolved services. The
    // three settings are copied into the capture and the installer itself is not captured, so the
    // recipe still works if it runs after the installer is gone. As a single, it runs once and its
    // result is kept.
    c.BindInterfacesTo<NavigationService, INavigationService>()
        .FromMethod([startPage = _settings.startPage, printStack = _settings.printStack,
                     pages = _settings.pages](engine::DiContainer& container) {
            // The pages get the container before the navigation service is built around them, so
            // they can already resolve controllers when navigation first uses them. What they get
            // is a plain address, not ownership: the container has to outlive their use of it. A
            // composition without pages skips this step and passes the empty pointer on to the
            // service.
            if (pages) pages->set_container(&container);
            return std::make_shared<NavigationService>(startPage, printStack,
                                                       container.Resolve<Mafia::Services::Debugger::IDebuggerService>(),
                                                       container.Resolve<engine::Engine>(), pages);
        })
        .AsSingle();
    // A component can't stand alone, so the container makes a game object called "ServiceRunner"
    // to carry it. Without NonLazy neither exists until something resolves the runner, in contrast
    // to the log handler below.
    c.Bind<ServiceRunners::ServiceRunner>()
        .FromNewComponentOnNewGameObject<ServiceRunners::ServiceRunner>("ServiceRunner")
        .AsSingle();
    // Nothing asks for the log handler: it is made at start so that it listens from the first frame.
    c.Bind<Components::LogErrorHandler>()
        .FromNewComponentOnNewGameObject<Components::LogErrorHandler>("LogErrorHandler")
        .AsSingle()
        .NonLazy();

    // The way in after a sign-in, shared by the start page's and the password panel's controllers.
    c.Bind<ServiceRunners::SignedInEntry>().AsTransient();
    // Every page controller (a class whose direct base is Controller), bound as itself per use.
    c.Bind<Main::StartPage::StartPageController>().AsTransient();
    // The sign-in steps each have a controller of their own. Being transient, they share nothing
    // with each other through the container; what one step must tell the next has to go through a
    // shared service or be passed along.
    c.Bind<Main::LoginPage::LoginByCodeController>().AsTransient();
    c.Bind<Main::LoginPage::LoginByPasswordController>().AsTransient();
    c.Bind<Main::LoginPage::ConfirmPagePanelController>().AsTransient();
    c.Bind<Main::LoginPage::SetPasswordController>().AsTransient();
    c.Bind<Main::RegistrationPage::RegisterPagePanelController>().AsTransient();
    // The three game kinds each have their own page controller, and below, in the same order,
    // their own result controller. A further kind would need both lines.
    c.Bind<Main::RolePlayingGame::RolePlayingGamePageController>().AsTransient();
    c.Bind<Main::InterrogatorGame::InterrogatorGamePageController>().AsTransient();
    c.Bind<Main::CommandoGame::CommandoGamePageController>().AsTransient();
    // The result controllers sit one namespace deeper, in ResultGamePagePanel. This one has a
    // header of its own name, while the Interrogator and Commando ones are declared in the headers
    // of their panels.
    c.Bind<Main::RolePlayingGame::ResultGamePagePanel::RolePlayingResultGamePageController>().AsTransient();
    c.Bind<Main::InterrogatorGame::ResultGamePagePanel::InterrogatorResultGamePageController>().AsTransient();
    c.Bind<Main::CommandoGame::ResultGamePagePanel::CommandoResultGamePageController>().AsTransient();
    c.Bind<Main::LobbyPage::LobbiesController>().AsTransient();
    // Not named a controller, but bound like one: two askers get two separate objects, so nothing
    // stored in one can be read from the other.
    c.Bind<Main::Game::Table::GameHandOver>().AsTransient();
    c.Bind<Main::RankGamePage::RankGamePageController>().AsTransient();
    c.Bind<Main::LiveGamesPage::LiveGamesPageController>().AsTransient();
    // Two bindings for two classes with close names: LobbyPageController and
    // LobbyPagePanelController are separate objects, and LobbiesController above is a third. Check
    // the full name when injecting one.
    c.Bind<Main::LobbyPage::LobbyPageController>().AsTransient();
    c.Bind<Main::LobbyPage::LobbyPagePanelController>().AsTransient();
    // Both setup controllers come from the one header SetupsPageControllers.hpp.
    c.Bind<Main::SetupsPage::MysetupsPagePanelController>().AsTransient();
    c.Bind<Main::SetupsPage::DesingSetupPagePanelController>().AsTransient();
    c.Bind<Main::HomePage::HomePageController>().AsTransient();
    // MainMenuController and ShopController belong to the HomePage namespace although their
    // headers lie in subfolders; GroupController, at the end, has a namespace that follows its
    // folder.
    c.Bind<Main::HomePage::MainMenuController>().AsTransient();
    c.Bind<Main::HomePage::ShopController>().AsTransient();
    c.Bind<Main::MyProfilePage::ProfilePageController>().AsTransient();
    c.Bind<Main::InboxesPage::InboxesPageController>().AsTransient();
    // Declared together with its page in RankLeaderboardPage.hpp, so there is no controller header
    // to look for.
    c.Bind<Main::RankLeaderboardPage::RankLeaderboardPageController>().AsTransient();
    // A new controller gets its line in this list and should stay transient: as a single it would
    // carry the fields of one visit to a page over into the next.
    c.Bind<Main::HomePage::Group::GroupController>().AsTransient();
}

}  // namespace Mafia::Presentation::Installers
