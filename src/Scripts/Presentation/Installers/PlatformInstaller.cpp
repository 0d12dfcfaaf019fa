/*
 * Builds the device-side objects at once and binds the finished instances, unlike the installers
 * that only register classes. The order matters: the log must already be in the container, the
 * data folder is created next, and then the stores and the device facts are made on top of it.
 * Their warnings all go to the engine log.
 */
#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"

#include "Scripts/Services/Infrastructure/INetworkReachability.hpp"
#include "engine/Log.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"

namespace Mafia::Presentation::Installers {

namespace {
// The reachability test reads the device's network state.
class DeviceReachability final : public Services::Infrastructure::INetworkReachability {
public:
    explicit DeviceReachability(std::shared_ptr<engine::platform::DeviceInfo> device) : _device(std::move(device)) {}
    // Asks the device anew on each call and stores no answer. Every state other than NotReachable
    // counts as reachable, so the kind of connection plays no part.
    bool IsReachable() override {
        return _device->internetReachability() != engine::platform::NetworkReachability::NotReachable;
    }

private:
    std::shared_ptr<engine::platform::DeviceInfo> _device;
};
}  // namespace

void PlatformInstaller::InstallBindings(engine::DiContainer& container) {
    auto log = container.Resolve<engine::EngineLog>();
    // The lambda holds its own share of the log, so the stores can still warn after this method
    // returns. The text is copied into a string before it is passed on.
    auto warn = [log](std::string_view text) { log->Warning(std::string(text)); };
    auto directory = std::make_shared<engine::platform::DataDirectory>(_paths.persistentData, _paths.assets);
    // Comes before the stores, which are given this directory and may rely on its folders.
    directory->EnsureCreated();
    engine::platform::PreferencesOptions preferencesOptions;
    preferencesOptions.warn = warn;
    auto preferences = std::make_shared<engine::platform::Preferences>(*directory, preferencesOptions);
    auto keyStore = std::make_shared<engine::platform::KeyStore>(*directory, "records", warn);
    engine::platform::DeviceInfoOptions deviceOptions;
    deviceOptions.warn = warn;
    auto device = std::make_shared<engine::platform::DeviceInfo>(*directory, deviceOptions);

    container.Bind<engine::platform::DataDirectory>().FromInstance(directory);
    container.Bind<engine::platform::Preferences>().FromInstance(preferences);
    container.Bind<engine::platform::KeyStore>().FromInstance(keyStore);
    container.Bind<engine::platform::DeviceInfo>().FromInstance(device);
    // Wraps the same DeviceInfo object that is bound above, so both give the same view of the
    // network.
    container.Bind<Services::Infrastructure::INetworkReachability>().FromInstance(
        std::make_shared<DeviceReachability>(device));
}

}  // namespace Mafia::Presentation::Installers
