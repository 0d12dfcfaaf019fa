/*
 * Finds dialogs by key and checks that their keys are distinct, folding ASCII case in both so that
 * the two agree on which keys are equal.
 */
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"

#include <algorithm>

namespace Mafia::Presentation::Descriptors {

namespace {

// Changes A to Z alone and ignores the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

const DialogBoxDescriptor::Dialog* DialogBoxDescriptor::FindDialog(std::string_view name) const {
    const auto found =
        std::ranges::find_if(dialogs, [name](const Dialog& dialog) { return EqualsIgnoringCase(dialog.name, name); });
    return found == dialogs.end() ? nullptr : &*found;
}

std::string DialogBoxDescriptor::Validate() const {
    return DescriptorLists::CheckUnique(
        dialogs,
        [](const Dialog& d) {
            // Keys are compared in lower case, so "Shop" and "shop" clash and are reported as
            // 'shop'.
            std::string key = d.name;
            std::ranges::transform(key, key.begin(), Lower);
            return key;
        },
        "dialogs");
}

}  // namespace Mafia::Presentation::Descriptors
