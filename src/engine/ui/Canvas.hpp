#pragma once
// The root of a UI tree.
//
// A root screen-space canvas fills the screen: its rectangle is the screen size divided by
// scaleFactor, centred on the screen, scaled by scaleFactor, so world units are screen
// pixels and pointer positions need no conversion. Canvases with a higher sortingOrder lie
// on top. Each canvas works off the queued layout rebuilds in its LateUpdate.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Canvas;
    using ComponentKindOf = Canvas;
    std::uint32_t componentKinds() const override { return UIBehaviour::componentKinds() | kComponentKind; }

    RenderMode renderMode() const { return _renderMode; }
    void set_renderMode(RenderMode mode);
    float scaleFactor() const { return _scaleFactor; }
    void set_scaleFactor(float value);
    int sortingOrder() const { return _sortingOrder; }
    void set_sortingOrder(int value) { _sortingOrder = value; }

    // No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The screen in pixels (Screen) and its safe area in this canvas's local units.
    Vector2 screenSize() const;
    Rect safeAreaInCanvas() const;

    // Places a root screen-space canvas on the screen (done every frame as well).
    void Refresh();
    // Works off the queued layout rebuilds now.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _scaleFactor = 1;
    int _sortingOrder = 0;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// Sets its canvas's scale from the screen: constant, or matched to a reference resolution
// (log-space blend of the width and height ratios by matchWidthOrHeight, 0 = width).
class CanvasScaler : public UIBehaviour {
public:
    ScaleMode uiScaleMode() const { return _mode; }
    void set_uiScaleMode(ScaleMode mode) { _mode = mode; }
    float scaleFactor() const { return _constantScale; }
    void set_scaleFactor(float value) { _constantScale = value; }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void set_referenceResolution(Vector2 value) { _referenceResolution = value; }
    float matchWidthOrHeight() const { return _match; }
    void set_matchWidthOrHeight(float value) { _match = Clamp01(value); }

    float ComputeScale() const;
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    float _constantScale = 1;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
};

}  // namespace engine::ui
