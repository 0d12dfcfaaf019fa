/*
 * Checks typed text and resets input fields for the panels, keeping no state of its own.
 */
#include "Scripts/Presentation/Main/LoginPage/SignInInput.hpp"

#include "Scripts/Presentation/Components/ErrorableInputField.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <optional>

namespace Mafia::Presentation::Main::LoginPage {

bool IsMobileNumber(std::string_view text) {
    // The length is tested first, which makes reading the first two characters valid. It counts
    // bytes: eleven Persian digits take 22 bytes in UTF-8 and are refused.
    if (text.size() != 11 || text[0] != '0' || text[1] != '9') return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsEmptyOrWhiteSpace(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // U8_NEXT moves i past the whole character and gives a negative c for malformed input.
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return false;  // a malformed byte is not white space
    }
    return true;
}

void ClearField(Components::ErrorableInputField* field) {
    if (!field) return;
    field->SetTextWithoutNotify("");
    field->UpdateText("");
    field->UpdateError(std::nullopt);
}

}  // namespace Mafia::Presentation::Main::LoginPage
