#pragma once
// A stand-in for the analytics service on the phone. It sends nothing; it records each
// activation with its configuration. It also supplies the identifier of this installation,
// which exists once the service has been activated (tests may set or clear it).
// Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

struct AnalyticsConfiguration {
    std::string apiKey;
    // Whether the first activation counts as an update of the application; unset: the service's default.
    std::optional<bool> firstActivationAsUpdate;
};

class AnalyticsPlatform {
public:
    static AnalyticsPlatform& Instance();

    void Activate(const AnalyticsConfiguration& configuration);
    bool activated() const { return !_activations.empty(); }
    const std::vector<AnalyticsConfiguration>& activations() const { return _activations; }

    // This installation's identifier; none before the first activation.
    const std::optional<std::string>& installationId() const { return _installationId; }
    void set_installationId(std::optional<std::string> id) { _installationId = std::move(id); }

    void Reset();

private:
    std::vector<AnalyticsConfiguration> _activations;
    std::optional<std::string> _installationId;
};

}  // namespace engine::platform
