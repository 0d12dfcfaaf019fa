#pragma once
// The group badge between its text and its model.

#include "Scripts/Services/Badge/BadgeModel.hpp"

#include <optional>
#include <string>

namespace Mafia::Services::Badge {

class IBadgeService {
public:
    virtual ~IBadgeService() = default;
    // No text or an empty one: (1, 1). Text that does not decode: (0, 0), and an error log.
    virtual BadgeModel GetBadgeModel(const std::optional<std::string>& badge) = 0;
    // The compact JSON text of the model: {"iconId":..,"backgroundId":..}.
    virtual std::string SetBadgeModel(const BadgeModel& badge) = 0;
};

}  // namespace Mafia::Services::Badge
