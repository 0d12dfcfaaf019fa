#pragma once
// What the canvas shows, as a flat list of things to draw in order: the scene's root canvases
// from the lowest sortingOrder up, each in hierarchy order (parents before children, earlier
// siblings before later ones). Only active, enabled graphics with something visible are
// listed. Positions are screen pixels with y growing downwards (the window's and the image
// file's way), rounded from the rect transforms' world corners.
//
// The list holds no pointers into the scene, so two lists compare equal exactly when the
// screen would look the same: the window redraws only when the list changed.

#include "engine/ui/Geometry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui::render {

// A rectangle in screen pixels, y downwards.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DrawImage {
    std::string sprite;  // empty: a plain filled rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

struct DrawText {
    std::string text;
    bool richText = true;
    bool rightToLeft = false;
    float fontSize = 36;  // in screen pixels
    FontStyles style = FontStyles::Normal;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    float lineSpacing = 0;  // in screen pixels
    bool caret = false;     // a focused input field's caret after the text
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    std::string name;   // the object's name (for placeholders and tools)
    PixelRect rect;     // text: the rect less its margins
    Color color;        // the graphic's colour times its tint, alpha times the canvas groups
    std::optional<PixelRect> clip;  // the masks above it
    DrawImage image;
    DrawText text;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
    int width = 0;   // the screen in pixels
    int height = 0;
    std::vector<DrawItem> items;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// The list for the engine's scenes (loaded and persistent) on the current screen size.
DrawList CollectDrawList(Engine& engine);

// Collects the list again and again, each time anew only for the subtrees that changed since
// the list before (see GameObject::MarkChanged): the items of an unchanged subtree under the
// same clip are taken over from the list before. A new screen size collects everything.
class DrawListCollector {
public:
    DrawListCollector();
    ~DrawListCollector();
    DrawListCollector(const DrawListCollector&) = delete;
    DrawListCollector& operator=(const DrawListCollector&) = delete;

    // The list for the engine's scenes now; valid until the next Collect.
    const DrawList& Collect(Engine& engine);
    // Whether the last Collect may differ from the list before it: false when every subtree
    // was taken over, in the same root canvases.
    bool mayHaveChanged() const { return _mayHaveChanged; }
    // How many objects the last Collect visited anew (for tests and benchmarks).
    std::size_t rebuiltObjects() const { return _rebuilt; }

    struct Node;

private:
    DrawList _list;
    DrawList _before;  // the list before, whose items unchanged subtrees take over
    std::vector<Node> _roots;
    std::size_t _rebuilt = 0;
    bool _mayHaveChanged = true;
};

// Screen pixels (y down) to the canvas's world points (y up), and back.
Vector2 ToCanvasPoint(Vector2 pixel, int screenHeight);

}  // namespace engine::ui::render
