#pragma once
// Small input rules shared by the sign-in and registration panels.

#include <string>
#include <string_view>

namespace Mafia::Presentation::Components {
class ErrorableInputField;
}

namespace Mafia::Presentation::Main::LoginPage {

// Eleven ASCII digits beginning with 09 ("^09[0-9]{9}$").
bool IsMobileNumber(std::string_view text);
// True for an empty text and for one of white space only (Unicode white space).
bool IsEmptyOrWhiteSpace(std::string_view text);
// Empties the field and clears its error, without validating the empty text.
void ClearField(Components::ErrorableInputField* field);

}  // namespace Mafia::Presentation::Main::LoginPage
