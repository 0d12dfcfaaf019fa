/*
 * Loads or creates the settings record, then passes its volume changes on to the service's own
 * events.
 */
#include "Scripts/Services/Settings/SettingsService.hpp"

#include "Scripts/DataAccess/IRepository.hpp"

namespace Mafia::Services::Settings {

using Domain::Settings::GeneralSettings;

SettingsService::SettingsService(std::shared_ptr<DataAccess::IRepository> repository)
    : _repository(std::move(repository)) {
    auto all = _repository->GetAll<GeneralSettings>();
    // With several records stored, the first one is used; on an empty store, the object that
    // Insert returns is kept.
    _generalSettings = all.empty() ? _repository->Insert(std::make_shared<GeneralSettings>()) : all.front();

    // The subscriptions are declared after the events, so they are destroyed before the events
    // their lambdas raise.
    _musicSubscription = _generalSettings->musicVolumeChanged.SubscribeScoped(
        [this](float oldValue, float newValue) { musicVolumeChanged.Invoke(oldValue, newValue); });
    _soundEffectSubscription = _generalSettings->soundEffectVolumeChanged.SubscribeScoped(
        [this](float oldValue, float newValue) { soundEffectVolumeChanged.Invoke(oldValue, newValue); });
    _narratorSubscription = _generalSettings->narratorVolumeChanged.SubscribeScoped(
        [this](float oldValue, float newValue) { narratorVolumeChanged.Invoke(oldValue, newValue); });
}

void SettingsService::Save() { _repository->Update(_generalSettings); }

}  // namespace Mafia::Services::Settings
