#pragma once
// The daily-reward area of the REST interface. The server knows which day is due and what it
// pays; the claim names neither.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>

namespace Mafia::WebApi::Achivments {

class IRewardsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IRewardsApi() = default;

    virtual engine::Job ClaimDailyReward(Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Achivments
