#pragma once
// One installer per area of the application, run by ServicesInstaller in this order (the table
// is in ServicesInstaller.hpp). Each binds its area's services and nothing else; each is
// defined in its own .cpp.

#include "Scripts/Presentation/Installers/ServicesInstallerSettings.hpp"
#include "engine/SceneContext.hpp"

namespace Mafia::Presentation::Installers {

// The platform area: the main-thread primitives (debugger, scene executor, dispatcher) and the
// services that stand for the device and the process (serializer, platform facts, cryptography,
// permissions, system information, audio, analytics, the application, external links and
// external navigation).
class PlatformServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
    // Only the main-thread primitives, for compositions that bring the rest themselves.
    static void InstallMainThreadServices(engine::DiContainer& container);
};

// The storage area: the settings service, the preferences, the two stores of the repository (file
// store first: the data-access configuration takes them in this order), the repository and its
// configuration, and the token store.
class StorageInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

// The REST client area: the URL service, the request decoration, the request builder (per use),
// the response handler, the pending-request store, the bundle every area API holds (per use,
// like the request builder in it) and the area APIs.
class RestClientInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

// The services area: the domain services over the REST areas and the start-up chain's services
// (version, account, the service response handler and its global reactions, start-up,
// reachability, client, sign-in, shop, badges), the games and lobbies, the social services, and
// the voice chat with its network client.
class DomainServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

// The hubs area: what every hub is made with (HubDependencies) and the hub services, one per hub
// of the game server. Their wait box (the dialogs' wait overlay) is bound with the dialogs;
// without it a hub starts without one.
class HubsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

// An area of the client's user interface, made with the client's settings.
class ClientAreaInstaller : public engine::Installer {
public:
    explicit ClientAreaInstaller(ServicesInstallerSettings settings) : _settings(std::move(settings)) {}

protected:
    ServicesInstallerSettings _settings;
};

// The dialogs area: the message, progress and prompt box services, the hubs' wait box, the
// dialog catalogue, the factories that make views from the layout library's templates (message,
// progress and prompt boxes, avatar views, the full-screen overlay) and the avatar service.
class DialogsInstaller final : public ClientAreaInstaller {
public:
    using ClientAreaInstaller::ClientAreaInstaller;
    void InstallBindings(engine::DiContainer& container) override;
};

// The pages area: the navigation service (with the start page and the page-stack switch), the
// service runner, the log handler, and every page controller, per use.
class PagesInstaller final : public ClientAreaInstaller {
public:
    using ClientAreaInstaller::ClientAreaInstaller;
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
