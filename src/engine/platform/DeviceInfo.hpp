#pragma once
// Facts about the device and the installed application: model, operating system, a unique
// identifier stable per installation, network reachability and the application version.

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierData,
    ReachableViaLocalAreaNetwork,
};

struct DeviceInfoOptions {
    std::string applicationVersion = "1.0.0";
    // Empty: detected (the machine's product name where the system exposes it, else its
    // architecture).
    std::string deviceModel;
    // The file in the persistent-data directory that keeps the unique identifier.
    std::string identifierFileName = "device-id";
    WarningSink warn;  // optional
};

class DeviceInfo {
public:
    explicit DeviceInfo(const DataDirectory& directory, DeviceInfoOptions options = {});

    const std::string& deviceModel() const { return _model; }
    // E.g. "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm)) x86_64".
    const std::string& operatingSystem() const { return _os; }

    // 32 lower-case hexadecimal digits from the random source, made on first use and kept in
    // the persistent-data directory, so it stays the same for this installation. When it
    // cannot be stored the identifier still holds for this run (a warning says so). Empty
    // only when the random source fails. Main thread.
    std::string deviceUniqueIdentifier();

    // A stand-in for the platform's reachability probe: what the tests or the terminal front
    // end set. Any thread.
    NetworkReachability internetReachability() const { return _reachability.load(std::memory_order_relaxed); }
    void set_internetReachability(NetworkReachability value) {
        _reachability.store(value, std::memory_order_relaxed);
    }

    const std::string& applicationVersion() const { return _version; }
    void set_applicationVersion(std::string version) { _version = std::move(version); }

private:
    void Warn(std::string_view text) const;

    DataDirectory _directory;
    std::filesystem::path _idPath;
    WarningSink _warn;
    std::string _model;
    std::string _os;
    std::string _version;
    std::optional<std::string> _id;
    std::atomic<NetworkReachability> _reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace engine::platform
