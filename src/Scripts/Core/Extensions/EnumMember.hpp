#pragma once
// The member table of an enumeration: each member's value, its name as declared and its
// display-name mark, if any. An enumeration offers its table through a function found by
// argument-dependent lookup, declared beside the enumeration:
//
//   enum class GameType : std::int32_t { Ranked = 0, Friendly = 1 };
//   constexpr std::array<Core::Extensions::EnumMember<GameType>, 2> EnumMembers(GameType) {
//       return {{{GameType::Ranked, "Ranked", Core::Extensions::DisplayNameAttribute("...")},
//                {GameType::Friendly, "Friendly", std::nullopt}}};
//   }
//
// The table lists the members in the order they are declared. Readers:
// DisplayNameAttributeExtentions (display names and names of values).

#include "Scripts/Core/Extensions/DisplayNameAttribute.hpp"

#include <optional>
#include <string_view>
#include <type_traits>

namespace Mafia::Core::Extensions {

template <class E>
    requires std::is_enum_v<E>
struct EnumMember {
    E value;
    std::string_view name;
    std::optional<DisplayNameAttribute> displayName;
};

// An enumeration that has a member table.
template <class E>
concept HasEnumMembers = std::is_enum_v<E> && requires(E value) {
    { EnumMembers(value) };
};

// The table of E, made at compile time.
template <HasEnumMembers E>
inline constexpr auto EnumMembersOf = EnumMembers(E{});

}  // namespace Mafia::Core::Extensions
