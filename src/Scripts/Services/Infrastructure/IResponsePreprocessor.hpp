#pragma once

#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"

namespace Mafia::Services::Infrastructure {

// Reacts globally to a response; true when it has dealt with it (the response is then handled).
class IResponsePreprocessor {
public:
    virtual ~IResponsePreprocessor() = default;
    virtual bool Handle(const ServiceResponse<>& serviceResponse) = 0;
};

}  // namespace Mafia::Services::Infrastructure
