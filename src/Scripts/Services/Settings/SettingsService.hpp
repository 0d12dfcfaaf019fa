#pragma once
// The sound volumes: holds the one GeneralSettings record (made with 1, 1, 1 and inserted on
// the first run) and re-raises its three change events under the same names with the same
// (old, new) pair. Setting a volume on the record does not store it; Save does.

#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <memory>

namespace Mafia::DataAccess {
class IRepository;
}

namespace Mafia::Services::Settings {

class SettingsService {
public:
    using Inject = engine::Inject<DataAccess::IRepository>;
    explicit SettingsService(std::shared_ptr<DataAccess::IRepository> repository);
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    const std::shared_ptr<Domain::Settings::GeneralSettings>& generalSettings() const { return _generalSettings; }

    // Stores the record's present volumes.
    void Save();

    engine::Event<float, float> musicVolumeChanged;        // (old, new)
    engine::Event<float, float> soundEffectVolumeChanged;  // (old, new)
    engine::Event<float, float> narratorVolumeChanged;     // (old, new)

private:
    std::shared_ptr<DataAccess::IRepository> _repository;
    std::shared_ptr<Domain::Settings::GeneralSettings> _generalSettings;
    engine::ScopedSubscription _musicSubscription;
    engine::ScopedSubscription _soundEffectSubscription;
    engine::ScopedSubscription _narratorSubscription;
};

}  // namespace Mafia::Services::Settings
