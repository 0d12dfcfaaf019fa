#pragma once
// The support area of the REST interface: the player's rating of the application, a request to
// be asked later, and reports against other players.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Support {

class ISupportApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~ISupportApi() = default;

    virtual engine::Job ReportUser(std::int64_t userId, std::optional<std::int32_t> age,
                                   std::vector<std::int32_t> reports, Callback<> callback) = 0;
    virtual engine::Job Rate(std::int32_t stars, std::string description, Callback<> callback) = 0;
    virtual engine::Job RateLater(Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Support
