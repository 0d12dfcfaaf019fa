/*
 * Registers the services that stand between the game and the device or process. Most are plain
 * singles made on first request; the scene executor and external navigation are components, so
 * each gets a game object to live on. The main-thread primitives are split off into a static
 * method that a smaller composition can call by itself.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/net/HttpClient.hpp"
#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Application/ApplicationService.hpp"
#include "Scripts/Services/Audio/AudioService.hpp"
#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/ExternalNavigation/ExternalNavigationService.hpp"
#include "Scripts/Services/Permissions/AndroidPermissionService.hpp"
#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "Scripts/Services/Platform/PlatformService.hpp"
#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"

namespace Mafia::Presentation::Installers {

using namespace Mafia::Services;

// Uses no state of the installer, which is why it can be static. InstallBindings calls it too, so
// a composition should use one or the other: calling both would register the same three services
// twice.
void PlatformServicesInstaller::InstallMainThreadServices(engine::DiContainer& c) {
    c.Bind<Debugger::IDebuggerService>().To<Debugger::DebuggerService>().AsSingle();
    // The service is an engine component, so the container creates a game object named
    // "_CoroutineRunner" to hold it. It is still asked for by its interface.
    c.Bind<SceneExecutor::ISceneExecutorService>()
        .FromNewComponentOnNewGameObject<SceneExecutor::SceneExecutorService>("_CoroutineRunner")
        .AsSingle();
    c.BindInterfacesTo<Dispatcher::DispatcherService, Dispatcher::IDispatcherService>().AsSingle();
}

void PlatformServicesInstaller::InstallBindings(engine::DiContainer& c) {
    c.Bind<Serialization::ISerializerService>().To<Serialization::DefaultJsonSerializerService>().AsSingle();
    c.Bind<Platform::IPlatformService>().To<Platform::PlatformService>().AsSingle();
    InstallMainThreadServices(c);
    // NonLazy makes this one at start, without waiting for a request, so it is present before any
    // page asks for it. No object name is given here, unlike for the scene executor.
    c.Bind<ExternalNavigation::IExternalNavigationService>()
        .FromNewComponentOnNewGameObject<ExternalNavigation::ExternalNavigationService>()
        .AsSingle()
        .NonLazy();
    c.Bind<Cryptography::ICryptographyService>().To<Cryptography::CryptographyService>().AsSingle();
    c.Bind<Permissions::IAndroidPermissionService>().To<Permissions::AndroidPermissionService>().AsSingle();
    c.Bind<SystemInfo::ISystemInfoService>().To<SystemInfo::SystemInfoService>().AsSingle();
    c.BindInterfacesTo<Audio::AudioService, Audio::IAudioService>().AsSingle();
    // Has no interface: askers name the class itself, so a replacement would have to be made in
    // the class or at each asker.
    c.Bind<Analytics::AnalyticsService>().AsSingle();
    c.Bind<Application::IApplicationService>().To<Application::ApplicationService>().AsSingle();
    c.Bind<Platform::IExternalLinkService>().To<Platform::ExternalLinkService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
