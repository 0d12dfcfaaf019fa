#pragma once
// An application version of the form major.minor.patch, parsed from text and ordered.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Version {

class Version {
public:
    Version() = default;
    Version(std::int32_t major, std::int32_t minor, std::int32_t patch) : Major(major), Minor(minor), Patch(patch) {}

    // Parses "major.minor.patch"; further dot-separated pieces are ignored. Errors, all
    // std::invalid_argument:
    // - no text (std::nullopt): the message "version";
    // - no "<digits>.<digits>.<digits>" anywhere in the text: "Version string format is
    //   invalid. (<text>)";
    // - one of the first three dot-separated pieces is not a decimal int32 (a suffix after the
    //   patch number, a letter before the major one, an overflow): "Input string was not in a
    //   correct format." or "Value was either too large or too small for an Int32.".
    explicit Version(std::optional<std::string_view> text);

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Patch = 0;

    // "Major.Minor.Patch", e.g. "1.4.2".
    std::string ToString() const;
};

// Orders by major, then minor, then patch, where an equal patch still counts as less:
// 1.2.3 < 1.2.3 is true. operator> is operator< with the operands swapped.
bool operator<(const Version& left, const Version& right);
bool operator>(const Version& left, const Version& right);

}  // namespace Mafia::Services::Version
