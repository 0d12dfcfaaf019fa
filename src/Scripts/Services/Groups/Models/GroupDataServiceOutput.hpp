#pragma once
// The player's own group as the group pages observe it. Badge, member count, members, online
// member count and title are observable: a setter given the value held does nothing; otherwise
// it stores the new value, then raises its event with the old and the new one. Setting the
// members also sets the member count to their number before the members event is raised.
// The history and the id are plain.

#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/Services/Groups/Models/GroupDetailsMemberServiceOutput.hpp"
#include "Scripts/Services/Groups/Models/GroupEventServiceOutput.hpp"

#include "engine/Event.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Groups::Models {

class GroupDataServiceOutput {
public:
    using Members = std::vector<GroupDetailsMemberServiceOutput>;

    GroupDataServiceOutput() = default;
    GroupDataServiceOutput(const GroupDataServiceOutput&) = delete;
    GroupDataServiceOutput& operator=(const GroupDataServiceOutput&) = delete;

    const Badge::BadgeModel& badge() const { return _badge; }
    void set_badge(const Badge::BadgeModel& value);
    std::int32_t memberCount() const { return _memberCount; }
    void set_memberCount(std::int32_t value);
    const Members& members() const { return _members; }
    void set_members(Members value);
    std::int32_t onlineMemberCount() const { return _onlineMemberCount; }
    void set_onlineMemberCount(std::int32_t value);
    const std::optional<std::string>& title() const { return _title; }
    void set_title(const std::optional<std::string>& value);

    // The history, lowest id first; the chat appends live events to it.
    std::vector<GroupEventServiceOutput> events;
    std::int64_t id = 0;

    // The member with that user id, or null; the entry itself, changed in place without event.
    GroupDetailsMemberServiceOutput* GetMember(std::int64_t memberId);
    const GroupDetailsMemberServiceOutput* GetMember(std::int64_t memberId) const;

    engine::Event<Badge::BadgeModel, Badge::BadgeModel> badgeChanged;
    engine::Event<std::int32_t, std::int32_t> memberCountChanged;
    engine::Event<Members, Members> membersChanged;
    engine::Event<std::int32_t, std::int32_t> onlineMemberCountChanged;
    engine::Event<std::optional<std::string>, std::optional<std::string>> titleChanged;

private:
    Badge::BadgeModel _badge;
    std::int32_t _memberCount = 0;
    Members _members;
    std::int32_t _onlineMemberCount = 0;
    std::optional<std::string> _title;
};

}  // namespace Mafia::Services::Groups::Models
