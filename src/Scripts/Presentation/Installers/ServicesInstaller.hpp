#pragma once
// The application's areas, each bound by its own installer, in this order:
//
//   | area        | installer                 | binds                                            |
//   |-------------|---------------------------|--------------------------------------------------|
//   | platform    | PlatformServicesInstaller | main-thread primitives, device and process       |
//   | storage     | StorageInstaller          | settings, preferences, stores, repository, tokens |
//   | REST client | RestClientInstaller       | URLs, requests, replies, the REST bundle, APIs   |
//   | services    | DomainServicesInstaller   | domain and start-up services                     |
//   | hubs        | HubsInstaller             | the hub services                                 |
//   | dialogs     | DialogsInstaller          | dialogs, the hubs' wait box, template factories  |
//   | pages       | PagesInstaller            | navigation, service runner, page controllers     |
//
// Without settings it binds the first five (for compositions without a scene of pages). With
// settings it binds the whole client, the last three areas too. A new service is bound in the
// installer of its area, nowhere else.

#include "Scripts/Presentation/Installers/ServicesInstallerSettings.hpp"
#include "engine/SceneContext.hpp"

#include <optional>

namespace Mafia::Presentation::Installers {

class ServicesInstaller : public engine::Installer {
public:
    // What to bind: every service (the application), or only the main-thread primitives
    // (dispatcher, debugger, scene executor) for compositions that bring the rest themselves.
    enum class Scope { Everything, MainThreadOnly };
    explicit ServicesInstaller(Scope scope = Scope::Everything) : _scope(scope) {}
    // The whole client, user interface included.
    explicit ServicesInstaller(ServicesInstallerSettings settings)
        : _scope(Scope::Everything), _client(std::move(settings)) {}

    void InstallBindings(engine::DiContainer& container) override;

private:
    Scope _scope;
    std::optional<ServicesInstallerSettings> _client;
};

}  // namespace Mafia::Presentation::Installers
