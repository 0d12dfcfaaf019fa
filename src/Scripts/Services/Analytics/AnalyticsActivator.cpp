/*
 * Copies the stored key into a fresh configuration and hands it to the platform's analytics
 * bridge, so set_apiKey has to run before Activate.
 */
#include "Scripts/Services/Analytics/AnalyticsActivator.hpp"

#include "engine/platform/bridges/AnalyticsPlatform.hpp"

namespace Mafia::Services::Analytics {

void AnalyticsActivator::Activate() {
    engine::platform::AnalyticsConfiguration configuration;
    configuration.apiKey = _apiKey;
    configuration.firstActivationAsUpdate = false;
    engine::platform::AnalyticsPlatform::Instance().Activate(configuration);
}

}  // namespace Mafia::Services::Analytics
