/*
 * Lets listeners follow changes to a cached group. Each setter ignores an equal value and stores a
 * different one before raising its event, so a listener can already read the new state from the
 * object. Writes through the pointer from GetMember skip this and raise nothing.
 */
#include "Scripts/Services/Groups/Models/GroupDataServiceOutput.hpp"

#include <algorithm>
#include <utility>

namespace Mafia::Services::Groups::Models {

namespace {

// Stores a differing value, then raises the event with the old and the new one.
template <class T, class Changed>
void StoreIfDifferent(T& field, T value, Changed& changed) {
    if (field == value) return;
    T old = std::exchange(field, std::move(value));
    changed.Invoke(old, field);
}

}  // namespace

void GroupDataServiceOutput::set_badge(const Badge::BadgeModel& value) { StoreIfDifferent(_badge, value, badgeChanged); }

void GroupDataServiceOutput::set_memberCount(std::int32_t value) {
    StoreIfDifferent(_memberCount, value, memberCountChanged);
}

void GroupDataServiceOutput::set_members(Members value) {
    if (_members == value) return;
    Members old = std::exchange(_members, std::move(value));
    // Counts after the exchange, since value has been moved from. memberCountChanged therefore
    // comes before membersChanged, and is skipped when one member merely replaces another and the
    // stored count still fits.
    set_memberCount(static_cast<std::int32_t>(_members.size()));
    membersChanged.Invoke(old, _members);
}

void GroupDataServiceOutput::set_onlineMemberCount(std::int32_t value) {
    StoreIfDifferent(_onlineMemberCount, value, onlineMemberCountChanged);
}

void GroupDataServiceOutput::set_title(const std::optional<std::string>& value) {
    StoreIfDifferent(_title, value, titleChanged);
}

GroupDetailsMemberServiceOutput* GroupDataServiceOutput::GetMember(std::int64_t memberId) {
    // The result points into the vector, so it dangles after the next set_members that changes the
    // list.
    auto found = std::find_if(_members.begin(), _members.end(), [&](const auto& m) { return m.id == memberId; });
    return found == _members.end() ? nullptr : &*found;
}

const GroupDetailsMemberServiceOutput* GroupDataServiceOutput::GetMember(std::int64_t memberId) const {
    // The cast picks the non-const overload, which only searches; without it this method would
    // call itself endlessly.
    return const_cast<GroupDataServiceOutput*>(this)->GetMember(memberId);
}

}  // namespace Mafia::Services::Groups::Models
