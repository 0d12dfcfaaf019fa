/*
 * Keeps a process-wide table of sprite sizes by name and the image state that depends on it. An
 * image stores just the sprite's name and looks the size up when asked, so a later table entry is
 * seen by the next query.
 */
#include "engine/ui/Image.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/SpriteTable.hpp"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {
std::map<std::string, Vector2, std::less<>>& sprites() {
    // Built on first use, so it is ready even during static initialisation. The transparent
    // comparator lets a string_view be looked up without making a string.
    static std::map<std::string, Vector2, std::less<>> table;
    return table;
}
}  // namespace

void SpriteTable::Set(std::string name, Vector2 size) { sprites()[std::move(name)] = size; }

std::optional<Vector2> SpriteTable::Size(std::string_view name) {
    auto it = sprites().find(name);
    if (it == sprites().end()) return std::nullopt;
    return it->second;
}

void SpriteTable::Clear() { sprites().clear(); }

void Image::set_sprite(std::string name) {
    if (name == _sprite) return;
    _sprite = std::move(name);
    SetAllDirty();
    MarkChanged();
    // The preferred size follows the sprite, so the layout must be worked out again.
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::set_fillAmount(float amount) {
    // Clamped before the comparison: 1.5 on a full image becomes 1 and counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    MarkChanged();
}

bool Image::SetNativeSize() {
    if (_sprite.empty()) return false;
    const auto size = SpriteTable::Size(_sprite);
    if (!size) return false;
    auto& rect = rectTransform();
    // Closing the anchors first makes the size delta the full size rather than an addition to a
    // stretched span.
    rect.set_anchorMax(rect.anchorMin());
    rect.set_sizeDelta(*size);
    return true;
}

float Image::preferredWidth() const {
    const auto size = _sprite.empty() ? std::nullopt : SpriteTable::Size(_sprite);
    return size ? size->x : 0;
}

float Image::preferredHeight() const {
    const auto size = _sprite.empty() ? std::nullopt : SpriteTable::Size(_sprite);
    return size ? size->y : 0;
}

}  // namespace engine::ui
