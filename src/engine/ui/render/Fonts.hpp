#pragma once
// The font files the canvas draws with, as Debian installs them (scripts/setup): a font made
// for Persian that holds every presentation form the shaping puts out, DejaVu Sans for what
// it lacks (Latin letters, symbols), and the Material Design icon font for pictures.

#include <filesystem>
#include <optional>

namespace engine::ui::render {

// The text font: Noto Sans Arabic UI, else DejaVu Sans.
std::optional<std::filesystem::path> FindDefaultFont(bool bold);
// The font a glyph the text font lacks is drawn with: DejaVu Sans.
std::optional<std::filesystem::path> FindFallbackFont(bool bold);
// The icon font (fonts-materialdesignicons-webfont).
std::optional<std::filesystem::path> FindIconFont();

}  // namespace engine::ui::render
