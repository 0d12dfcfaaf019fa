/*
 * Keeps a field's text as UTF-8 and filters it by code point. Assigned text passes through
 * SetText, which rebuilds the whole string, while typed text passes through AppendTyped, which
 * grows it one code point at a time; both ask Validate about each code point. Edits end in
 * Refresh, which pushes the result to the text component and placeholder before onValueChanged is
 * raised. Focus is a single flag that ActivateInputField sets and DeactivateInputField clears, and
 * selection, clicks, submit and disabling all go through that pair.
 */
#include "engine/ui/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TouchScreenKeyboard.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine::ui {

namespace {
std::u32string ToU32(std::string_view s) {
    auto v = DecodeUtf8(s);
    return {v.begin(), v.end()};
}
std::string ToU8(const std::u32string& s) { return EncodeUtf8(std::vector<char32_t>(s.begin(), s.end())); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~.";
}  // namespace

// Either setting is enough to mask, so a field with content type Password stays masked even after
// set_inputType(Standard).
bool InputField::isPassword() const {
    return _inputType == InputType::Password || _contentType == ContentType::Password || _contentType == ContentType::Pin;
}

// The current text is filtered again, so a limit of 3 turns "hello" into "hel" and raises
// onValueChanged once. Negative limits become 0, meaning no limit.
void InputField::set_characterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    SetText(_text, true);
}

// Overwrites the input type for every content type except Custom, which keeps the one already set.
// The existing text is then filtered by the new rules: "a1b2" becomes "12" under IntegerNumber.
void InputField::set_contentType(ContentType type) {
    _contentType = type;
    if (type == ContentType::Password || type == ContentType::Pin)
        _inputType = InputType::Password;
    else if (type == ContentType::Autocorrected)
        _inputType = InputType::AutoCorrect;
    else if (type != ContentType::Custom)
        _inputType = InputType::Standard;
    SetText(_text, true);
}

void InputField::set_inputType(InputType type) {
    _inputType = type;
    Refresh();
}

void InputField::set_asteriskChar(char32_t c) {
    _asterisk = c;
    Refresh();
}

void InputField::set_textComponent(Text* text) {
    _textComponent = text ? MakeRef(*text) : Ref<Text>();
    Refresh();
}

void InputField::set_placeholder(Graphic* graphic) {
    _placeholder = graphic ? MakeRef(*graphic) : Ref<Graphic>();
    Refresh();
}

std::string InputField::shownText() const {
    if (!isPassword()) return _text;
    const std::size_t n = CodePointCount(_text);
    return EncodeUtf8(std::vector<char32_t>(n, _asterisk));
}

// In the switch, break means the content type accepts the code point and passes it on to the hook;
// return 0 refuses it at once.
char32_t InputField::Validate(const std::u32string& soFar, char32_t c) const {
    // Dropping the carriage return turns a pasted "\r\n" into a plain "\n" where newlines are
    // allowed.
    if (c == U'\r') return 0;
    if (c == U'\n' && _lineType != LineType::MultiLineNewline) return 0;
    if (c < 0x20 && c != U'\n' && c != U'\t') return 0;
    switch (_contentType) {
    case ContentType::IntegerNumber:
        if (IsDigit(c)) break;
        if (c == U'-' && soFar.empty()) break;
        return 0;
    case ContentType::DecimalNumber:
        if (IsDigit(c)) break;
        if (c == U'-' && soFar.empty()) break;
        if (c == U'.' && soFar.find(U'.') == std::u32string::npos) break;
        return 0;
    case ContentType::Alphanumeric:
        if (IsDigit(c) || IsAsciiLetter(c)) break;
        return 0;
    case ContentType::Pin:
        if (IsDigit(c)) break;
        return 0;
    case ContentType::Name:
        if (IsAsciiLetter(c) || c >= 0x80) break;
        // A space needs a preceding character that is not a space, so leading and doubled spaces
        // are refused.
        if (c == U' ' && !soFar.empty() && soFar.back() != U' ') break;
        if (c == U'\'' && soFar.find(U'\'') == std::u32string::npos) break;
        return 0;
    case ContentType::EmailAddress:
        if (IsDigit(c) || IsAsciiLetter(c)) break;
        if (c == U'@' && soFar.find(U'@') == std::u32string::npos) break;
        if (kEmailSpecials.find(c) != std::u32string_view::npos) break;
        return 0;
    default:
        break;
    }
    // The index counts code points, not bytes. What the hook returns is taken as is, without
    // another pass through the rules above.
    if (onValidateInput) return onValidateInput(ToU8(soFar), static_cast<int>(soFar.size()), c);
    return c;
}

void InputField::SetText(std::string value, bool notify) {
    std::u32string accepted;
    for (char32_t c : ToU32(value)) {
        // The limit counts accepted code points only: with limit 3 and IntegerNumber, "1a2b3c4"
        // gives "123".
        if (_characterLimit > 0 && accepted.size() >= static_cast<std::size_t>(_characterLimit)) break;
        if (const char32_t v = Validate(accepted, c)) accepted.push_back(v);
    }
    std::string result = ToU8(accepted);
    const bool changed = result != _text;
    _text = std::move(result);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::AppendTyped(std::string_view typed) {
    if (_readOnly) return;
    for (char32_t c : ToU32(typed)) {
        // Read afresh on each pass, because an onValueChanged handler may have replaced the text
        // after the previous code point.
        std::u32string current = ToU32(_text);
        if (_characterLimit > 0 && current.size() >= static_cast<std::size_t>(_characterLimit)) return;
        const char32_t v = Validate(current, c);
        if (!v) continue;
        current.push_back(v);
        _text = ToU8(current);
        Refresh();
        onValueChanged.Invoke(_text);
    }
}

void InputField::Backspace() {
    if (_readOnly || _text.empty()) return;
    std::u32string current = ToU32(_text);
    // Working on code points removes a multi-byte character whole instead of leaving a broken
    // UTF-8 sequence.
    current.pop_back();
    _text = ToU8(current);
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    MarkChanged();
    if (auto* t = _textComponent.Get()) t->SetShownText(shownText());
    if (auto* p = _placeholder.Get()) p->set_enabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsActive() || !IsInteractable()) return;
    // Set before the object is selected below, so an OnSelect that calls back into this method
    // stops at the guard.
    _focused = true;
    MarkChanged(true);
    TouchScreenKeyboard::set_visible(true);
    auto* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() != &gameObject()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before onEndEdit is raised, so a handler or a later OnDeselect that deactivates
    // again does not raise it twice.
    _focused = false;
    MarkChanged(true);
    TouchScreenKeyboard::set_visible(false);
    onEndEdit.Invoke(_text);
}

void InputField::Select() {
    Selectable::Select();
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Invoke(_text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ending the edit first means onEndEdit comes before onDeselect.
    DeactivateInputField();
    onDeselect.Invoke(_text);
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!_focused) return;
    // Only MultiLineNewline turns submit into a line break, which still has to pass Validate and
    // the limit; MultiLineSubmit submits like a single line.
    if (_lineType == LineType::MultiLineNewline) {
        AppendTyped("\n");
        return;
    }
    onSubmit.Invoke(_text);
    DeactivateInputField();
}

void InputField::OnTextInput(const std::string& text) {
    if (!_focused) {
        engine().log().Warning("Text typed into '" + gameObject().path() + "' while it is not focused was dropped");
        return;
    }
    AppendTyped(text);
}

void InputField::OnClearText() {
    if (_focused && !_readOnly) set_text(std::string());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    // A focused field that is disabled still gets its onEndEdit and hides the keyboard.
    DeactivateInputField();
    Selectable::OnDisable();
}

InputField* InputField::NextField() const {
    const GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    const auto fields = root->GetComponentsInChildren<InputField>();
    std::vector<InputField*> usable;
    // This field is kept even when it is unusable itself, since its position is the starting
    // point. With A, read-only B and C, A leads to C and C wraps to A.
    for (InputField* f : fields)
        if (f == this || (f->isActiveAndEnabled() && f->IsInteractable() && !f->readOnly())) usable.push_back(f);
    const auto self = std::find(usable.begin(), usable.end(), this);
    if (usable.size() < 2 || self == usable.end()) return nullptr;
    return std::next(self) == usable.end() ? usable.front() : *std::next(self);
}

}  // namespace engine::ui
