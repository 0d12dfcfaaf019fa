/*
 * Implements the support interface on top of RestArea, whose inherited constructors supply the
 * transport that the calls use; it adds no state of its own.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Support/ISupportApi.hpp"

#include <memory>

namespace Mafia::WebApi::Support {

class SupportApi final : public ISupportApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // The reports are taken by value so that the caller can move the list in.
    engine::Job ReportUser(std::int64_t userId, std::optional<std::int32_t> age, std::vector<std::int32_t> reports,
                           Callback<> callback) override;
    engine::Job Rate(std::int32_t stars, std::string description, Callback<> callback) override;
    engine::Job RateLater(Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Support
