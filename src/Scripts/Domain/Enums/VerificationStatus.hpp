#pragma once
// The review state of a registered lobby name.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class VerificationStatus : std::int32_t {
    Pending = 0,
    Accepted = 1,
    Rejected = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<VerificationStatus>, 3> EnumMembers(VerificationStatus) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {VerificationStatus::Pending, "Pending", DisplayNameAttribute("در انتظار")},
        {VerificationStatus::Accepted, "Accepted", DisplayNameAttribute("تایید شده")},
        {VerificationStatus::Rejected, "Rejected", DisplayNameAttribute("رد شده")},
    }};
}

}  // namespace Mafia::Domain::Enums
