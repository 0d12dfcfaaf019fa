#pragma once
// The player's rating of the application, its postponement, and reports against players.
//
// Each operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once. Rate and RateLater clear the account's rated flag (which brings
// the rating prompt back while set) before the callback, and only when the reply succeeded
// with code Ok: a rating that did not reach the server is asked for again.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Support {

class ISupportService {
public:
    virtual ~ISupportService() = default;

    // userId: the reported player; age: the age typed in the report (left out of the body when
    // none); reports: the numbers of the reasons ticked.
    virtual engine::Job ReportUser(std::int64_t userId, std::optional<std::int32_t> age,
                                   std::vector<std::int32_t> reports, Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job Rate(std::int32_t stars, std::string description,
                             Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job RateLater(Infrastructure::ServiceCallback<> callback) = 0;
};

}  // namespace Mafia::Services::Support
