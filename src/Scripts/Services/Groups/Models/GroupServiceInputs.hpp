#pragma once
// What the player chose when making, editing or looking for a group.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/Province.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Groups::Models {

// The settings of a new group; an edit sends the same settings.
struct CreateGroupServiceInput {
    Badge::BadgeModel badge{};
    std::optional<std::string> description{};
    Domain::Enums::GroupJoiningState joiningState = Domain::Enums::GroupJoiningState::Open;
    std::int32_t minLevelToJoin = 1;
    std::int32_t minScoreToJoin = 0;
    std::optional<Domain::Enums::Province> province{};
    std::optional<std::string> title{};
};

using EditGroupServiceInput = CreateGroupServiceInput;

// Bounds left none are not asked for.
struct SearchGroupServiceInput {
    bool canJoin = false;  // only groups the player may join now
    std::optional<std::int32_t> maxMemberCount{};
    std::optional<std::int32_t> maxLevel{};
    std::optional<std::int32_t> minMemberCount{};
    std::optional<std::int32_t> minLevel{};
    std::optional<Domain::Enums::Province> province{};
    std::optional<std::string> title{};
};

}  // namespace Mafia::Services::Groups::Models
