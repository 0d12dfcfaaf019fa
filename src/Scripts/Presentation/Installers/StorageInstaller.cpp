/*
 * Binds the services for settings, storage and tokens, each as a single instance. Consumers ask
 * for them by interface, except for the settings service and the data-access configuration, which
 * are bound under their own types. The restart hook is bound by its interface alone, next to the
 * storage it writes out.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/net/HttpClient.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/DataAccess/DataAccessConfiguration.hpp"
#include "Scripts/DataAccess/FileStoreDataService.hpp"
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/DataAccess/Repository.hpp"
#include "Scripts/DataAccess/SharedPreferencesService.hpp"
#include "Scripts/Services/Application/PreferencesRestartHook.hpp"
#include "engine/Log.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"

namespace Mafia::Presentation::Installers {

void StorageInstaller::InstallBindings(engine::DiContainer& c) {
    namespace Data = Mafia::DataAccess;
    c.Bind<Mafia::Services::Settings::SettingsService>().AsSingle();
    c.Bind<Data::ISharedPreferencesService>().To<Data::SharedPreferencesService>().AsSingle();
    // Two implementations share one interface here, so the order of these two bindings is all that
    // ranks them: exchanging the lines would hand the configuration the preferences store first.
    c.Bind<Data::IStoreDataService>().To<Data::FileStoreDataService>().AsSingle();
    c.Bind<Data::IStoreDataService>().To<Data::PreferencesStoreDataService>().AsSingle();
    c.Bind<Data::IRepository>().To<Data::Repository>().AsSingle();
    c.Bind<Data::DataAccessConfiguration>().AsSingle();
    c.Bind<Mafia::Services::UserToken::IUserTokenService>().To<Mafia::Services::UserToken::UserTokenService>().AsSingle();
    // A restart, and the end of the run, write what this run stored (the sign-in among it) before
    // the next start-up reads it.
    c.BindInterfacesTo<Mafia::Services::Application::PreferencesRestartHook,
                       Mafia::Services::Application::IApplicationRestartHook>()
        .AsSingle();
}

}  // namespace Mafia::Presentation::Installers
