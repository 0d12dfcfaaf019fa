#pragma once
// A text input field.
//
// Text rules: the content type decides which characters are accepted (each typed or
// assigned code point is checked in turn, an optional onValidateInput hook last), the
// character limit (code points; 0 = none) cuts what is beyond it. Typing raises
// onValueChanged once per accepted code point (so handlers see every intermediate text);
// assigning `text` raises it once when the text changed. A password field (content type
// Password or Pin, or inputType Password) shows asteriskChar once per code point.
//
// Focus: selecting the field (a press on it, Select, ActivateInputField) focuses it,
// raises onSelect and shows the on-screen keyboard; losing the selection (or
// DeactivateInputField) ends the edit: onEndEdit(text), onDeselect, keyboard hidden.
// Submit (Enter on a single-line field) raises onSubmit, then ends the edit.
// The text component shows the text (or the asterisks); the placeholder graphic is
// enabled exactly while the text is empty.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ITextInputHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::InputField;
    using ComponentKindOf = InputField;
    std::uint32_t componentKinds() const override { return Selectable::componentKinds() | kComponentKind; }

    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return _text; }
    void set_text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    int characterLimit() const { return _characterLimit; }
    void set_characterLimit(int limit);
    ContentType contentType() const { return _contentType; }
    void set_contentType(ContentType type);
    InputType inputType() const { return _inputType; }
    void set_inputType(InputType type);
    LineType lineType() const { return _lineType; }
    void set_lineType(LineType type) { _lineType = type; }
    char32_t asteriskChar() const { return _asterisk; }
    void set_asteriskChar(char32_t c);
    bool readOnly() const { return _readOnly; }
    void set_readOnly(bool value) { _readOnly = value; }
    bool isPassword() const;

    Text* textComponent() const { return _textComponent.Get(); }
    void set_textComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void set_placeholder(Graphic* graphic);
    // What the text component shows: the text, or one asterisk per code point.
    std::string shownText() const;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;
    Event<std::string> onSelect;
    Event<std::string> onDeselect;
    // (text so far, index of the new code point, the code point) -> the code point to add, or 0 to refuse.
    std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;

    bool isFocused() const { return _focused; }
    // The field after this one on its root canvas in hierarchy order (shown and usable),
    // wrapping around to the first: where Tab goes. Null when there is no other.
    InputField* NextField() const;
    void ActivateInputField();
    void DeactivateInputField();
    void Select() override;

    // Typing: each code point is checked and appended in turn (see the top of this file).
    void AppendTyped(std::string_view typed);
    // Removes the last code point (a backspace), raising onValueChanged when it changed.
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnTextInput(const std::string& text) override;
    void OnClearText() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetText(std::string value, bool notify);
    // The code point as the rules accept it (0: refused), given the text so far.
    char32_t Validate(const std::u32string& so_far, char32_t c) const;
    void Refresh();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    InputType _inputType = InputType::Standard;
    LineType _lineType = LineType::SingleLine;
    char32_t _asterisk = U'*';
    bool _readOnly = false;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
};

}  // namespace engine::ui
