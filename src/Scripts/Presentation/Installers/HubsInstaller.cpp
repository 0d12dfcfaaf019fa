/*
 * Registers the hub services, one single per hub interface, and the recipe for the HubDependencies
 * they are made with. The recipe runs against the container at the moment it is asked, so whatever
 * it resolves must be bound before the first hub is made, not before this installer runs.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/Hub.hpp"
#include "Scripts/Services/HubService/CommandoGameHubService.hpp"
#include "Scripts/Services/HubService/GroupHubService.hpp"
#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/MainHubService.hpp"
#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"

namespace Mafia::Presentation::Installers {

void HubsInstaller::InstallBindings(engine::DiContainer& c) {
    using namespace Mafia::Services::HubService;
    // What each hub is made with, from this container.
    c.Bind<HubDependencies>()
        .FromMethod([](engine::DiContainer& container) {
            // From returns a plain value, while the container hands out shared pointers, hence the
            // wrapping. As a transient the bundle is built anew for each asker, so no two hubs
            // hold the same HubDependencies object.
            return std::make_shared<HubDependencies>(HubDependencies::From(container));
        })
        .AsTransient();
    c.Bind<IMainHubService>().To<MainHubService>().AsSingle();
    c.Bind<ICommandoGameHubService>().To<CommandoGameHubService>().AsSingle();
    c.Bind<IInterrogatorGameHubService>().To<InterrogatorGameHubService>().AsSingle();
    c.Bind<IRolePlayingGameHubService>().To<RolePlayingGameHubService>().AsSingle();
    c.Bind<IGroupHubService>().To<GroupHubService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
