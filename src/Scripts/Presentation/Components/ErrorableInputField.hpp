#pragma once
// The validated text input of every form.
//
// Each change of the text is shown first (asterisks for a password field), then validated
// when the validator is on: a Persian or Arabic-Indic digit the character pattern refuses is
// taken as its Latin digit when the pattern takes that; a last character that does not match
// the character pattern is dropped at once; then the error is that of the last rule whose
// pattern finds no match in the text (a search), or none when every rule matches. While the
// text is being typed an error only goes away: it shows when the form is sent (HasError) or
// the field is left with a text in it. HasError validates, and a field in error is focused
// so the user sees where. Enter in the field presses the form's submit button when given. Patterns are ICU regular expressions
// over the text's code points; a pattern that does not compile counts as matching (and is
// logged once per use).

#include "engine/ui/InputField.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

struct RegexError {
    std::string regex;
    std::string error;  // the Persian text shown when the field's text does not match `regex`
};

class ErrorableInputField : public engine::ui::InputField {
public:
    Plugins::PersianSupport::PersianText* m_textPersian = nullptr;
    bool m_usesRegexValidator = false;
    std::string m_characterRegex = ".";
    std::vector<RegexError> m_regexErrors;
    Plugins::PersianSupport::PersianText* m_errorField = nullptr;  // optional
    engine::GameObject* m_errorGlow = nullptr;
    engine::GameObject* m_activeGlow = nullptr;
    engine::ui::Button* m_submitButton = nullptr;  // optional: what Enter presses

    bool HasError();
    void UpdateError(std::optional<std::string> et);
    void UpdateText(const std::string& t);
    float preferredHeight() const;
    bool hasError() const { return _hasError; }

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;

protected:
    void Awake() override;

private:
    void AdoptShownText();
    void UpdateDisplayedText(const std::string& value);
    // `show`: a new error is shown; otherwise only a mended one is cleared.
    void ValidateInput(bool show);
    bool Matches(const std::string& pattern, const std::string& text);

    bool _hasError = false;
    engine::ScopedSubscription _submitted;
    engine::ScopedSubscription _left;
    engine::ScopedSubscription _changed;
};

}  // namespace Mafia::Presentation::Components
