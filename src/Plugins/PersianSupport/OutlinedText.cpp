/*
 * Drives two PersianText layers from one set of fields so that they read as a single outlined
 * label. The property setters store a value and call UpdateTexts, which looks up absent layers,
 * runs Apply on each with its own colour and then sets their text once more. Each layer is handled
 * on its own, so a label with just one of them still updates.
 */
#include "Plugins/PersianSupport/OutlinedText.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Plugins::PersianSupport {

namespace {

using Layer = Plugins::PersianSupport::PersianText;

// An index past the last child and a child without a PersianText both give an empty reference,
// which UpdateTexts treats as an absent layer.
engine::Ref<Layer> FindLayer(const engine::GameObject& object, std::size_t child) {
    if (child >= object.childCount()) return {};
    Layer* layer = object.child(child).GetComponent<Layer>();
    return layer ? engine::MakeRef(*layer) : engine::Ref<Layer>();
}

}  // namespace

void OutlinedText::set_ConvertPersian(bool value) {
    convertPersian = value;
    UpdateTexts();
}

void OutlinedText::set_PersianText(std::string value) {
    persianText = std::move(value);
    UpdateTexts();
}

void OutlinedText::set_FontAsset(std::string value) {
    fontAsset = std::move(value);
    UpdateTexts();
}

void OutlinedText::set_Style(engine::ui::FontStyles value) {
    fontStyle = value;
    UpdateTexts();
}

void OutlinedText::set_FontSize(float value) {
    fontSize = value;
    UpdateTexts();
}

void OutlinedText::set_AutoSize(bool value) {
    autoSize = value;
    UpdateTexts();
}

void OutlinedText::set_VertexColor(Color32 value) {
    vertexColor = value;
    UpdateTexts();
}

void OutlinedText::set_OutlineColor(Color32 value) {
    outlineColor = value;
    UpdateTexts();
}

void OutlinedText::set_TextHorizontalAlignment(engine::ui::HorizontalAlignment value) {
    textHorizontalAlignment = value;
    UpdateTexts();
}

void OutlinedText::set_TextVerticalAlignment(engine::ui::VerticalAlignment value) {
    textVerticalAlignment = value;
    UpdateTexts();
}

void OutlinedText::set_WordWrap(bool value) {
    wordWrap = value;
    UpdateTexts();
}

void OutlinedText::set_OverflowMode(engine::ui::TextOverflowModes value) {
    overflowMode = value;
    UpdateTexts();
}

// Null empties the reference, so the next UpdateTexts searches child 0 again. Assigning a layer
// copies no settings to it; that waits for the next UpdateTexts.
void OutlinedText::set_background(Layer* layer) { _background = layer ? engine::MakeRef(*layer) : engine::Ref<Layer>(); }

void OutlinedText::set_foreground(Layer* layer) { _foreground = layer ? engine::MakeRef(*layer) : engine::Ref<Layer>(); }

void OutlinedText::Apply(Layer& layer, Color32 color) const {
    layer.set_persianText(persianText);
    layer.set_font(fontAsset);
    layer.set_fontStyle(fontStyle);
    layer.set_fontSize(fontSize);
    layer.set_enableAutoSizing(autoSize);
    layer.set_horizontalAlignment(textHorizontalAlignment);
    layer.set_verticalAlignment(textVerticalAlignment);
    layer.set_enableWordWrapping(wordWrap);
    layer.set_overflowMode(overflowMode);
    layer.set_color(color.ToColor());
}

void OutlinedText::UpdateTexts() {
    // An assigned layer wins over the child lookup. While a reference is empty the lookup runs
    // again on each call, so a layer added as a child later is picked up by the next update.
    if (!_background.Get()) _background = FindLayer(gameObject(), 0);
    if (!_foreground.Get()) _foreground = FindLayer(gameObject(), 1);
    Layer* background = _background.Get();
    Layer* foreground = _foreground.Get();
    if (background) {
        background->set_margin({});
        // Only the background is moved; the foreground keeps the position it has.
        background->rectTransform().set_anchoredPosition(outlineMargin);
        Apply(*background, outlineColor);
    }
    if (foreground) Apply(*foreground, vertexColor);
    // Shaped again once every setting is in place.
    if (background) background->set_persianText(background->persianText());
    if (foreground) foreground->set_persianText(foreground->persianText());
}

}  // namespace Plugins::PersianSupport
