/*
 * Draws one role's card from the role catalogue and moves the card through the roles of the setup
 * in view. SetActiveRoles turns the setup into static counts and a sorted list of absent numbers.
 * Step then walks the role numbers as a ring, skips undefined and absent ones, and hands the first
 * match to set_role, which reads the counts for its copy label.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/EnumMember.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

namespace {
constexpr int kLastRoleNumber = 201;
constexpr int kNumbers = kLastRoleNumber + 1;

// Not each number from 0 to 201 need be a role, so a number is checked against the enum's members
// before it is cast and drawn.
bool IsDefined(int value) {
    for (const auto& member : Core::Extensions::EnumMembersOf<Domain::Enums::RolePlayingGameRole>)
        if (static_cast<int>(member.value) == value) return true;
    return false;
}

}  // namespace

void RolePlayingRoleDetails::set_role(Role value) {
    const auto& roles = Descriptor().rolePlayingRoles;
    const auto entry = std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return r.role == value; });
    // The throw comes before _role is assigned, so a failed call leaves the next step starting
    // from the role still on the card.
    if (entry == roles.end())
        throw std::logic_error("The role catalogue has no RolePlaying role " + std::to_string(static_cast<int>(value)));
    _role = value;
    const auto side = static_cast<int>(entry->side);
    Draw(entry->sprite, entry->icon, entry->name, entry->description,
         side == 0 ? Side::Citizen : side == 1 ? Side::Mafia : Side::Independent);
    const int count = GetRoleCount(value);
    // Two copies show "2X"; a single copy, or a role the setup does not name, clears the text left
    // by the previous role.
    if (_countText) _countText->set_persianText(count > 1 ? std::to_string(count) + "X" : std::string());
}

std::map<RolePlayingRoleDetails::Role, int> RolePlayingRoleDetails::GetCounts(const std::vector<Role>& roles) {
    std::map<Role, int> counts;
    for (const auto role : roles) ++counts[role];
    return counts;
}

void RolePlayingRoleDetails::SetActiveRoles(const std::vector<Role>& roles) {
    _counts = GetCounts(roles);
    _deactiveRoles.clear();
    // Counting upwards leaves the list sorted, which the binary search in Step depends on.
    for (int i = 0; i <= kLastRoleNumber; ++i)
        if (!_counts.contains(static_cast<Role>(i))) _deactiveRoles.push_back(i);
}

// Differs from SetActiveRoles with an empty list: that would mark all 202 numbers absent and stop
// the arrows, while this leaves none absent.
void RolePlayingRoleDetails::SetEmptyRole() {
    _counts.clear();
    _deactiveRoles.clear();
}

int RolePlayingRoleDetails::GetRoleCount(Role role) {
    const auto found = _counts.find(role);
    return found == _counts.end() ? 1 : found->second;
}

void RolePlayingRoleDetails::NextRole() { Step(+1); }
void RolePlayingRoleDetails::BackRole() { Step(-1); }

void RolePlayingRoleDetails::Step(int direction) {
    const int from = static_cast<int>(_role);
    // One full round of the numbers 0 to 201 at most (back to the role shown).
    for (int i = 1; i <= kNumbers; ++i) {
        // The added kNumbers keeps the remainder from going negative: from 0 a step back gives (-1
        // + 202) % 202 = 201, and from 201 a step forward gives 0.
        const int candidate = ((from + direction * i) % kNumbers + kNumbers) % kNumbers;
        if (!IsDefined(candidate)) continue;
        if (std::binary_search(_deactiveRoles.begin(), _deactiveRoles.end(), candidate)) continue;
        set_role(static_cast<Role>(candidate));
        return;
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
