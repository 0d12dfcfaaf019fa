#pragma once
// Plain UTF-16 string operations the shaper is written with.

#include <string>
#include <string_view>
#include <vector>

namespace Plugins::PersianSupport::TextOps {

// Every occurrence of from, left to right, not overlapping; an empty from changes nothing.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);
// The pieces between separators, empty ones included (one piece when none occurs).
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator);
std::u16string Join(const std::vector<std::u16string>& pieces, std::u16string_view separator);

}  // namespace Plugins::PersianSupport::TextOps
