#pragma once
// Display names of enumeration values, read from the marks of their member tables:
//
//   DisplayNameAttributeExtentions::GetDisplayName(SetupType::RolePlaying)   // "اختصاصی"
//
// A member without a mark gives nullopt; so does a number that is no member of its
// enumeration (a value the server added later, say): callers show nothing for it.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Core::Extensions {

class DisplayNameAttributeExtentions {
public:
    DisplayNameAttributeExtentions() = delete;

    // The text of the mark on the member that `value` names; nullopt when there is none.
    template <HasEnumMembers E>
    static std::optional<std::string> GetDisplayName(E value) {
        const EnumMember<E>* member = FindMember(value);
        if (member == nullptr || !member->displayName) return std::nullopt;
        return std::string(member->displayName->text());
    }

    // The member's name as declared ("RolePlaying"); nullopt for a number that is no member.
    template <HasEnumMembers E>
    static std::optional<std::string_view> GetName(E value) {
        const EnumMember<E>* member = FindMember(value);
        if (member == nullptr) return std::nullopt;
        return member->name;
    }

    // The first member of the table with this value, or null.
    template <HasEnumMembers E>
    static const EnumMember<E>* FindMember(E value) {
        for (const auto& member : EnumMembersOf<E>)
            if (member.value == value) return &member;
        return nullptr;
    }
};

}  // namespace Mafia::Core::Extensions
