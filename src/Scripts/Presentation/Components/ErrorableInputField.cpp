#include "Scripts/Presentation/Components/ErrorableInputField.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace Mafia::Presentation::Components {

namespace {

// The last code point of a UTF-8 text and where it starts.
std::size_t LastCodePointStart(const std::string& text) {
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

// "۷" (U+06F7) or "٧" (U+0667) as "7"; none for any other text.
std::optional<std::string> LatinDigit(const std::string& codePoint) {
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(codePoint);
    if (u.countChar32() != 1) return std::nullopt;
    const UChar32 c = u.char32At(0);
    if (c >= 0x06F0 && c <= 0x06F9) return std::string(1, static_cast<char>('0' + (c - 0x06F0)));
    if (c >= 0x0660 && c <= 0x0669) return std::string(1, static_cast<char>('0' + (c - 0x0660)));
    return std::nullopt;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ErrorableInputField::Awake() {
    InputField::Awake();
    AdoptShownText();
    _changed = onValueChanged.SubscribeScoped([this](const std::string&) {
        AdoptShownText();
        ValidateInput(false);
    });
    // Leaving the field with a text in it shows what is wrong with it.
    _left = onEndEdit.SubscribeScoped([this](const std::string& value) {
        if (!value.empty()) ValidateInput(true);
    });
    _submitted = onSubmit.SubscribeScoped([this](const std::string&) {
        if (m_submitButton && m_submitButton->isActiveAndEnabled() && m_submitButton->IsInteractable())
            m_submitButton->onClick.Invoke();
    });
}

// The field's own text shows what is typed (shaped, with the caret), as every input does; the
// shown text may be given after the field woke.
void ErrorableInputField::AdoptShownText() {
    if (m_textPersian && textComponent() != m_textPersian) set_textComponent(m_textPersian);
}

void ErrorableInputField::UpdateDisplayedText(const std::string& value) {
    if (!m_textPersian) return;
    if (isPassword()) {
        const icu::UnicodeString asterisk(static_cast<UChar32>(asteriskChar()));
        std::string one;
        asterisk.toUTF8String(one);
        const auto count = icu::UnicodeString::fromUTF8(value).countChar32();
        std::string shown;
        for (int32_t i = 0; i < count; ++i) shown += one;
        m_textPersian->set_persianText(shown);
    } else {
        m_textPersian->set_persianText(value);
    }
}

void ErrorableInputField::UpdateText(const std::string& t) { UpdateDisplayedText(t); }

bool ErrorableInputField::Matches(const std::string& pattern, const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
    if (U_FAILURE(status) || !compiled) {
        engine().log().Error("Invalid pattern \"" + pattern + "\" of " + gameObject().path());
        return true;
    }
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher) return true;
    const bool found = matcher->find(0, status);
    return U_FAILURE(status) || found;
}

void ErrorableInputField::ValidateInput(bool show) {
    if (!m_usesRegexValidator) return;
    const std::string current = text();
    if (!current.empty()) {
        const std::size_t last = LastCodePointStart(current);
        const std::string typed = current.substr(last);
        if (!Matches(m_characterRegex, typed)) {
            // A digit of the Persian keyboard in a field of Latin digits is that digit.
            if (const auto latin = LatinDigit(typed); latin && Matches(m_characterRegex, *latin)) {
                set_text(current.substr(0, last) + *latin);
                return;
            }
            set_text(current.substr(0, last));  // raises the change again, which validates the rest
            return;
        }
    }
    std::optional<std::string> error;
    for (const auto& rule : m_regexErrors)
        if (!Matches(rule.regex, current)) error = rule.error;
    if (error && !show && !_hasError) return;  // not yet: the text is still being typed
    UpdateError(error);
}

void ErrorableInputField::UpdateError(std::optional<std::string> et) {
    _hasError = et.has_value();
    if (m_errorField) {
        m_errorField->set_persianText(et.value_or(""));
        m_errorField->gameObject().SetActive(_hasError);
    }
    Show(m_errorGlow, _hasError);
}

bool ErrorableInputField::HasError() {
    ValidateInput(true);
    if (!_hasError) return false;
    ActivateInputField();  // what a click on the field does: selected and focused
    return true;
}

float ErrorableInputField::preferredHeight() const {
    return (m_textPersian ? m_textPersian->preferredHeight() : 0.0f) + 16.0f;
}

void ErrorableInputField::OnSelect(engine::ui::BaseEventData& eventData) {
    InputField::OnSelect(eventData);
    Show(m_activeGlow, true);
}

void ErrorableInputField::OnDeselect(engine::ui::BaseEventData& eventData) {
    InputField::OnDeselect(eventData);
    Show(m_activeGlow, false);
}

}  // namespace Mafia::Presentation::Components
