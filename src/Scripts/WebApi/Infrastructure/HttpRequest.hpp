#pragma once
// The web requests of the REST client. Every request it builds is handed to the preprocessor
// (when there is one) as the last step, so the time-out and the headers are always on it.

#include "Scripts/WebApi/Infrastructure/IHttpPreprocessor.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"

#include "engine/Container.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mafia::WebApi::Infrastructure {

class HttpRequest final : public IHttpRequest {
public:
    using Inject = engine::Inject<engine::Optional<IHttpPreprocessor>>;
    explicit HttpRequest(std::shared_ptr<IHttpPreprocessor> preprocessor = nullptr);

    std::shared_ptr<engine::net::WebRequest> Get(const std::string& url,
                                                 const std::vector<std::string>& keyValues) const override;
    std::shared_ptr<engine::net::WebRequest> Post(const std::string& url, const std::string& data) const override;
    // A POST whose body is these bytes, unchanged; otherwise as the text form.
    std::shared_ptr<engine::net::WebRequest> Post(const std::string& url, const std::vector<std::uint8_t>& data) const;

    // UTF-8 bytes outside A-Z a-z 0-9 - . _ ~ become "%" and two upper-case hex digits.
    static std::string PercentEncode(std::string_view text);

private:
    std::shared_ptr<engine::net::WebRequest> Decorated(std::shared_ptr<engine::net::WebRequest> request) const;

    std::shared_ptr<IHttpPreprocessor> _preprocessor;
};

}  // namespace Mafia::WebApi::Infrastructure
