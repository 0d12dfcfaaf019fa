#pragma once
// What a sprite without an image file is drawn as: one table from the sprite's name to a
// picture made of the icon font's glyphs and plain shapes. Avatars, frames, crowns and badges
// take their colour and figure from their number, role icons their side's colour and figure.
// A name the table does not know has no picture (the layout check reports it; the canvas
// draws a neutral image glyph, never the name).

#include "engine/ui/Geometry.hpp"

#include <optional>
#include <string_view>

namespace engine::ui::render {

struct SpritePicture {
    enum class Shape : std::uint8_t {
        Glyph,  // the glyph, centred, over `back` when it is not clear
        Panel,  // the rectangle filled with `color`
        Disc,   // a disc in `back` with the glyph over it
        Ring,   // a ring in `color` along the rectangle's inner edge
    };
    Shape shape = Shape::Glyph;
    char32_t glyph = 0;  // a code point of the icon font; 0 for none
    Color color = Color::white();
    Color back = Color::clear();
    float scale = 0.8f;  // the glyph's size against the rectangle's shorter side
};

std::optional<SpritePicture> PictureOf(std::string_view sprite);

// The glyph drawn for a sprite the table does not know.
inline constexpr char32_t UnknownSpriteGlyph = 0xF2E9;  // image

}  // namespace engine::ui::render
