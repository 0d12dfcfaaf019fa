// The storage, token and device-identifier services made by the container, as the composition
// binds them: every constructor's dependency list resolves, and the singles are shared.

#include "persistence_support.hpp"

#include "Scripts/DataAccess/SharedPreferencesService.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
#include "engine/Container.hpp"
#include "engine/platform/DeviceInfo.hpp"

#include <gtest/gtest.h>

namespace PersistenceTest {
namespace {

using namespace Mafia;

TEST(StorageComposition, ContainerMakesEveryServiceFromTheBoundFacilities) {
    // Declared first and so destroyed last, after the container and the services that use files in
    // it.
    TemporaryDirectory temp;
    auto directory = std::make_shared<engine::platform::DataDirectory>(temp.path() / "data", temp.path() / "assets");

    engine::DiContainer container;
    // The facilities are bound as ready-made instances because their constructors take the
    // directory itself. Preferences, key store and device information thus share one data
    // directory.
    container.Bind<engine::platform::DataDirectory>().FromInstance(directory);
    container.Bind<engine::platform::Preferences>().FromInstance(
        std::make_shared<engine::platform::Preferences>(*directory));
    container.Bind<engine::platform::KeyStore>().FromInstance(std::make_shared<engine::platform::KeyStore>(*directory));
    container.Bind<engine::platform::DeviceInfo>().FromInstance(
        std::make_shared<engine::platform::DeviceInfo>(*directory));
    container.Bind<Services::Cryptography::CryptographySettings>().FromInstance(
        std::make_shared<Services::Cryptography::CryptographySettings>(
            Services::Cryptography::CryptographySettings{"qwertyuio", "Salt0123456789ab", "Vector0123456789"}));
    container.Bind<Services::Debugger::IDebuggerService>().FromInstance(std::make_shared<RecordingDebugger>());

    // In the composition's order.
    container.Bind<Services::Settings::SettingsService>().AsSingle();
    container.Bind<Services::Serialization::ISerializerService>()
        .To<Services::Serialization::DefaultJsonSerializerService>()
        .AsSingle();
    container.Bind<Services::Cryptography::ICryptographyService>()
        .To<Services::Cryptography::CryptographyService>()
        .AsSingle();
    container.Bind<Services::SystemInfo::ISystemInfoService>().To<Services::SystemInfo::SystemInfoService>().AsSingle();
    container.Bind<DataAccess::ISharedPreferencesService>().To<DataAccess::SharedPreferencesService>().AsSingle();
    // Two implementations are bound to one interface. The second binding adds to the first instead
    // of replacing it, which the ResolveAll count of 2 below confirms; DataAccessConfiguration
    // needs both stores.
    container.Bind<DataAccess::IStoreDataService>().To<DataAccess::FileStoreDataService>().AsSingle();
    container.Bind<DataAccess::IStoreDataService>().To<DataAccess::PreferencesStoreDataService>().AsSingle();
    container.Bind<DataAccess::IRepository>().To<DataAccess::Repository>().AsSingle();
    container.Bind<DataAccess::DataAccessConfiguration>().AsSingle();
    container.Bind<Services::UserToken::IUserTokenService>().To<Services::UserToken::UserTokenService>().AsSingle();
    // Comes after the last binding, and the services are resolved only after it.
    container.Start();

    auto settings = container.Resolve<Services::Settings::SettingsService>();
    auto tokens = container.Resolve<Services::UserToken::IUserTokenService>();
    auto repository = container.Resolve<DataAccess::IRepository>();
    EXPECT_EQ(settings->generalSettings()->musicVolume(), 1.0f);
    ASSERT_NE(tokens->tokens(), nullptr);
    // The directory began empty, so the one token record and the one settings record were stored
    // while the services were being made. A count of 2 would mean that a service had been made
    // twice or had stored its record twice.
    EXPECT_EQ(repository->GetAll<Domain::Account::OAuthTokens>().size(), 1u);
    EXPECT_EQ(repository->GetAll<Domain::Settings::GeneralSettings>().size(), 1u);
    // Resolving again must give the very same object, since the services are meant to share one
    // repository.
    EXPECT_EQ(container.Resolve<DataAccess::IRepository>(), repository);
    EXPECT_EQ(container.ResolveAll<DataAccess::IStoreDataService>().size(), 2u);

    auto crypto = container.Resolve<Services::Cryptography::ICryptographyService>();
    const std::string id = container.Resolve<Services::SystemInfo::ISystemInfoService>()->GetDeviceUniqueIdentifier();
    // Encrypts the device identifier with the service's own password and decrypts it again.
    // Getting the same text back shows that the settings bound above reached the service and work
    // for both directions.
    EXPECT_EQ(crypto->Decrypt(crypto->Encrypt(id, crypto->GetPassword()), crypto->GetPassword()), id);
    // Making the token service must not leave an entry under this preference key.
    EXPECT_FALSE(container.Resolve<DataAccess::ISharedPreferencesService>()->Exists("AccessToken"));
}

}  // namespace
}  // namespace PersistenceTest
