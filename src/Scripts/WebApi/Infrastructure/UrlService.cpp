/*
 * Builds REST URLs as host, "/api/v", version, "/" and path, joining the parts unescaped.
 */
#include "Scripts/WebApi/Infrastructure/UrlService.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Infrastructure {

UrlService::UrlService(std::shared_ptr<ServerSettings> settings) : _settings(std::move(settings)) {
    if (!_settings) throw std::invalid_argument("UrlService needs the server settings");
}

std::string UrlService::CreateUrl(const std::string& apiPath, const std::optional<std::string>& version) const {
    // Only a missing version falls back to the settings; an empty string is used as it is.
    const std::string& v = version ? *version : _settings->apiVersion;
    std::string url;
    // The 7 counts the six characters of "/api/v" and the slash after the version.
    url.reserve(_settings->hostAddress.size() + 7 + v.size() + apiPath.size());
    url += _settings->hostAddress;
    url += "/api/v";
    url += v;
    url += '/';
    url += apiPath;
    return url;
}

}  // namespace Mafia::WebApi::Infrastructure
