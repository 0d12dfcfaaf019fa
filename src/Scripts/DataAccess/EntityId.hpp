#pragma once
// Record ids: new GUID texts, and the check that keeps any other text out of file names.

#include <string>
#include <string_view>

namespace Mafia::DataAccess {

// A new random GUID text: 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12.
std::string NewEntityId();

// Whether the text has the GUID form: 32 hexadecimal digits (either case) in groups of
// 8-4-4-4-12 joined by hyphens, nothing else.
bool IsGuidText(std::string_view text);

}  // namespace Mafia::DataAccess
