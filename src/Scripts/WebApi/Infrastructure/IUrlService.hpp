#pragma once
// Builds the URL of a REST operation.

#include <optional>
#include <string>

namespace Mafia::WebApi::Infrastructure {

class IUrlService {
public:
    virtual ~IUrlService() = default;
    // hostAddress + "/api/v" + (version, or the configured apiVersion when null) + "/" + apiPath,
    // joined unchanged: nothing is escaped or checked. apiPath is "<Area>/<Action>".
    virtual std::string CreateUrl(const std::string& apiPath, const std::optional<std::string>& version) const = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
