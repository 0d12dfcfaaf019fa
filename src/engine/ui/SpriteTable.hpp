#pragma once
// Sprites by name and their native sizes in pixels: what SetNativeSize and an image's
// preferred size read. Process-wide; filled by the application's asset list or by tests.

#include "engine/ui/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

class SpriteTable {
public:
    static void Set(std::string name, Vector2 size);
    static std::optional<Vector2> Size(std::string_view name);
    static bool Contains(std::string_view name) { return Size(name).has_value(); }
    static void Clear();
};

}  // namespace engine::ui
