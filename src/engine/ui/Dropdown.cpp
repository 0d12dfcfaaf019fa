/*
 * Keeps a chosen index inside a list of options, mirrors it in a caption and opens a list of
 * buttons to change it. Show builds the list's objects under the root canvas; a tap on a row goes
 * through ChooseOption, which sets the value and then calls Hide to destroy them. Set is where the
 * index is clamped and listeners are told. The click subscriptions capture this, so they are
 * dropped when the list closes and when the dropdown is destroyed.
 */
#include "engine/ui/Dropdown.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Dropdown::set_options(std::vector<OptionData> options) {
    _options = std::move(options);
    // Fits the old index to the new options without raising onValueChanged: index 4 with three new
    // options becomes 2.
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
    // std::clamp needs a lower bound no greater than the upper one. With no options count - 1 is
    // -1, so that case is handled apart and gives 0.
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
    MarkChanged();
    // The index is 0 even without options, so it is tested against the count; the caption then
    // gets an empty text and its image is disabled.
    const bool has = _value >= 0 && _value < static_cast<int>(_options.size());
    if (auto* t = _captionText.Get()) WriteText(*t, has ? _options[static_cast<std::size_t>(_value)].text : std::string());
    if (auto* i = _captionImage.Get()) {
        const std::string sprite = has ? _options[static_cast<std::size_t>(_value)].image : std::string();
        i->set_sprite(sprite);
        i->set_enabled(!sprite.empty());
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable()) return;
    _expanded = true;
    if (!_list) BuildList();
}

void Dropdown::Hide() {
    _expanded = false;
    _listClicks.clear();
    if (GameObject* list = _list.Get()) {
        list->SetActive(false);
        engine().Destroy(*list);
    }
    _list = {};
}

Text& Dropdown::AddOptionLabel(GameObject& object) { return object.AddComponent<Text>(); }

void Dropdown::WriteText(Text& text, const std::string& value) { text.set_text(value); }

namespace {

// With no size delta and no offset the rectangle is exactly the area between its anchors, so
// callers place objects in fractions of the parent.
RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.set_anchorMin(anchorMin);
    rect.set_anchorMax(anchorMax);
    rect.set_sizeDelta({0, 0});
    rect.set_anchoredPosition({0, 0});
    return rect;
}

}  // namespace

void Dropdown::BuildList() {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // A dropdown may sit in a nested canvas; the root is taken so that the backdrop covers the
    // whole of it.
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    if (!canvas) return;
    GameObject& list = canvas->gameObject().CreateChild(gameObject().name() + "List");
    _list = MakeRef(list);
    Place(list, {0, 0}, {1, 1});
    auto& shade = list.AddComponent<Image>();
    shade.set_color({0, 0, 0, 0.7f});
    auto& close = list.AddComponent<Button>();
    close.set_targetGraphic(&shade);
    _listClicks.push_back(close.onClick.SubscribeScoped([this] { Hide(); }));

    // Rows of at least 96 canvas units in a column of the canvas's height less a margin;
    // more options than rows flow into further columns.
    const Vector2 size = canvas->gameObject().GetComponent<RectTransform>()
                             ? canvas->gameObject().GetComponent<RectTransform>()->rect().size()
                             : Vector2{1080, 1920};
    const int count = static_cast<int>(_options.size());
    const float rowUnits = 96;
    // On a canvas 1080 units high, 972 / 96 lets 10 rows fit. 25 options then need (25 + 9) / 10 =
    // 3 columns, and (25 + 2) / 3 = 9 rows spread them as 9, 9 and 7.
    const int rowsFit = std::max(1, static_cast<int>((size.y * 0.9f) / rowUnits));
    const int columns = std::max(1, (count + rowsFit - 1) / rowsFit);
    const int rows = std::max(1, (count + columns - 1) / columns);
    // From here on sizes are fractions of the canvas. In that example a row is 96 / 1080 = 0.089
    // high and top is 0.5 + 0.089 * 9 / 2 = 0.9, which centres the block. The other bound takes
    // over when the canvas is too low for even one full row.
    const float rowHeight = std::min(rowUnits / size.y, 0.9f / static_cast<float>(rows));
    const float top = 0.5f + rowHeight * static_cast<float>(rows) / 2;
    // A single column takes 0.6 of the width; three take 0.32 each and start at 0.5 - 0.48 = 0.02.
    const float columnWidth = std::min(0.6f, 0.96f / static_cast<float>(columns));
    const float left = 0.5f - columnWidth * static_cast<float>(columns) / 2;
    for (int i = 0; i < count; ++i) {
        // Right to left: the first column on the right.
        const int column = columns - 1 - i / rows, row = i % rows;
        GameObject& option = list.CreateChild(gameObject().name() + "Option" + std::to_string(i));
        const float x0 = left + columnWidth * static_cast<float>(column);
        const float y1 = top - rowHeight * static_cast<float>(row);
        // Anchors count y upwards, so the row's lower edge is y1 - rowHeight; the small insets
        // leave gaps between neighbouring rows.
        Place(option, {x0 + 0.005f, y1 - rowHeight + 0.003f}, {x0 + columnWidth - 0.005f, y1 - 0.003f});
        auto& back = option.AddComponent<Image>();
        back.set_color(i == _value ? Color::FromBytes(0x3B, 0x6F, 0xE0) : Color::FromBytes(0x2B, 0x32, 0x45));
        auto& button = option.AddComponent<Button>();
        button.set_targetGraphic(&back);
        _listClicks.push_back(button.onClick.SubscribeScoped([this, i] { ChooseOption(i); }));
        GameObject& label = option.CreateChild("label");
        Place(label, {0, 0}, {1, 1});
        Text& text = AddOptionLabel(label);
        text.set_raycastTarget(false);
        text.set_fontSize(40);
        text.set_horizontalAlignment(HorizontalAlignment::Center);
        text.set_verticalAlignment(VerticalAlignment::Middle);
        text.set_color(Color::white());
        WriteText(text, _options[static_cast<std::size_t>(i)].text);
    }
}

bool Dropdown::ChooseOption(int index) {
    // The options may have shrunk since the list was built, so a row's index is checked again.
    if (index < 0 || index >= static_cast<int>(_options.size())) return false;
    // Listeners run before Hide, so they still find the list open.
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
    // The list hangs under the canvas, not under this object, so it has to be closed explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    _listClicks.clear();
    if (GameObject* list = _list.Get()) engine().Destroy(*list);
    _list = {};
}

}  // namespace engine::ui
