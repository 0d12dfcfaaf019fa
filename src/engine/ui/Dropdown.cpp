#include "engine/ui/Dropdown.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace engine::ui {

void Dropdown::set_options(std::vector<OptionData> options) {
    _options = std::move(options);
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int count = static_cast<int>(_options.size());
    value = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    const bool changed = value != _value;
    _value = value;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::set_captionText(Text* text) {
    _captionText = text ? MakeRef(*text) : Ref<Text>();
    RefreshShownValue();
}

void Dropdown::set_captionImage(Image* image) {
    _captionImage = image ? MakeRef(*image) : Ref<Image>();
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool has = _value >= 0 && _value < static_cast<int>(_options.size());
    if (auto* t = _captionText.Get()) t->set_text(has ? _options[static_cast<std::size_t>(_value)].text : std::string());
    if (auto* i = _captionImage.Get()) {
        const std::string sprite = has ? _options[static_cast<std::size_t>(_value)].image : std::string();
        i->set_sprite(sprite);
        i->set_enabled(!sprite.empty());
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable()) return;
    _expanded = true;
}

void Dropdown::Hide() { _expanded = false; }

bool Dropdown::ChooseOption(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return false;
    set_value(index);
    Hide();
    return true;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
