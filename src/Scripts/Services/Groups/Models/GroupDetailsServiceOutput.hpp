#pragma once
// The profile page of any group.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/Province.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/Services/Groups/Models/GroupDetailsMemberServiceOutput.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Groups::Models {

struct GroupDetailsServiceOutput {
    Badge::BadgeModel badge{};
    std::optional<std::string> description{};
    std::int64_t id = 0;
    Domain::Enums::GroupJoiningState joiningState = Domain::Enums::GroupJoiningState::Open;
    std::int32_t memberCapacity = 0;
    std::vector<GroupDetailsMemberServiceOutput> members{};
    std::int32_t minLevelToJoin = 0;  // 0 when the server gives none
    std::int32_t minScoreToJoin = 0;  // 0 when the server gives none
    std::optional<Domain::Enums::Province> province{};
    std::optional<std::string> title{};
    std::optional<std::string> uniqueId{};  // the group's public code

    std::int32_t memberCount() const { return static_cast<std::int32_t>(members.size()); }
};

}  // namespace Mafia::Services::Groups::Models
