/*
 * Declares the URL builder that REST operations reach through their transport; it joins the
 * configured host and version with an operation's path.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Infrastructure {

class UrlService final : public IUrlService {
public:
    using Inject = engine::Inject<ServerSettings>;
    explicit UrlService(std::shared_ptr<ServerSettings> settings);

    std::string CreateUrl(const std::string& apiPath, const std::optional<std::string>& version) const override;

private:
    // Read again on every CreateUrl call, so changed settings show in the next URL.
    std::shared_ptr<ServerSettings> _settings;
};

}  // namespace Mafia::WebApi::Infrastructure
