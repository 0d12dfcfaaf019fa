/*
 * Fits a root overlay canvas to the screen and keeps its scale current. CanvasScaler computes a
 * scale from the screen size and hands it to the canvas on its own object. Setting the scale or
 * mode, enabling the canvas and each Update run Refresh, which writes the whole rectangle again.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Screen.hpp"

#include <cmath>

namespace engine::ui {

void Canvas::set_renderMode(RenderMode mode) {
    _renderMode = mode;
    Refresh();
}

void Canvas::set_scaleFactor(float value) {
    // Zero, negative and NaN values become 1, because Refresh and safeAreaInCanvas divide by the
    // scale.
    _scaleFactor = value > 0 ? value : 1;
    Refresh();
}

bool Canvas::isRootCanvas() const {
    for (auto* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (auto* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Vector2 Canvas::screenSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Canvas::safeAreaInCanvas() const {
    const Rect area = Screen::safeArea();
    const Rect own = rectTransform().rect();
    const float s = _scaleFactor;
    // At scale 2, an area starting at pixel 100 begins 50 units in from the rectangle's own
    // corner.
    return {own.x + area.x / s, own.y + area.y / s, area.width / s, area.height / s};
}

void Canvas::Refresh() {
    if (_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    auto& rect = rectTransform();
    const Vector2 screen = screenSize();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0.5f, 0.5f});
    rect.set_rotationZ(0);
    rect.set_localScale({_scaleFactor, _scaleFactor, 1});
    // localScale multiplies this back: 1080 pixels at scale 2 give 540 units, which again cover
    // 1080 pixels.
    rect.set_sizeDelta(screen / _scaleFactor);
    rect.set_anchoredPosition3D({screen / 2, 0});
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::FlushPending(); }

void Canvas::OnEnable() { Refresh(); }
void Canvas::Update() { Refresh(); }
void Canvas::LateUpdate() { LayoutRebuilder::FlushPending(); }

float CanvasScaler::ComputeScale() const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScale > 0 ? _constantScale : 1;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const float w = static_cast<float>(Screen::width()) / _referenceResolution.x;
    const float h = static_cast<float>(Screen::height()) / _referenceResolution.y;
    // log2 below needs positive ratios.
    if (w <= 0 || h <= 0) return 1;
    // Logarithms let opposite ratios cancel: w = 2 and h = 0.5 at match 0.5 give 2^0 = 1, where a
    // plain average gives 1.25.
    return std::pow(2.0f, Lerp(std::log2(w), std::log2(h), _match));
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->set_scaleFactor(ComputeScale());
}

}  // namespace engine::ui
