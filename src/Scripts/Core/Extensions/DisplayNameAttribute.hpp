#pragma once
// The Persian display name of one enumeration member: the mark that its member table
// (EnumMember.hpp) attaches to the member. Members without a mark have no display name.

#include <string_view>

namespace Mafia::Core::Extensions {

class DisplayNameAttribute {
public:
    constexpr explicit DisplayNameAttribute(std::string_view text) : _text(text) {}

    // The display name, UTF-8; it lives in static storage.
    constexpr std::string_view text() const { return _text; }

private:
    std::string_view _text;
};

}  // namespace Mafia::Core::Extensions
