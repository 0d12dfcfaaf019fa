/*
 * Keeps the two injected services and asks the platform bridge for the installation id on each
 * call, caching nothing, so an answer of none can turn into an id once the analytics service is
 * activated.
 */
#include "Scripts/Services/Analytics/AnalyticsService.hpp"

#include "engine/platform/bridges/AnalyticsPlatform.hpp"

namespace Mafia::Services::Analytics {

AnalyticsService::AnalyticsService(std::shared_ptr<Serialization::ISerializerService> serializer,
                                   std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _serializer(std::move(serializer)), _debugger(std::move(debugger)) {}

std::optional<std::string> AnalyticsService::GetInstallationId() const {
    return engine::platform::AnalyticsPlatform::Instance().installationId();
}

}  // namespace Mafia::Services::Analytics
