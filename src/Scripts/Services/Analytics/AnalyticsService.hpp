#pragma once
// The application's analytics: the pages that report to it receive it. It reports nothing yet;
// it gives the identifier the analytics service keeps for this installation.

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Mafia::Services::Analytics {

class AnalyticsService {
public:
    using Inject = engine::Inject<Serialization::ISerializerService, Debugger::IDebuggerService>;
    AnalyticsService(std::shared_ptr<Serialization::ISerializerService> serializer,
                     std::shared_ptr<Debugger::IDebuggerService> debugger);

    // This installation's identifier; none before the analytics service has been activated.
    std::optional<std::string> GetInstallationId() const;

private:
    std::shared_ptr<Serialization::ISerializerService> _serializer;
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Services::Analytics
