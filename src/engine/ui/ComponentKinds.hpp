#pragma once
// The kind bits of the UI components the front ends and the widgets look for most (see
// Component::componentKinds): a look-up of one of these types tests bits, never casts.

#include <cstdint>

namespace engine::ui::kinds {

inline constexpr std::uint32_t RectTransform = 1u << 0;
inline constexpr std::uint32_t Graphic = 1u << 1;
inline constexpr std::uint32_t Image = 1u << 2;
inline constexpr std::uint32_t Text = 1u << 3;
inline constexpr std::uint32_t Canvas = 1u << 4;
inline constexpr std::uint32_t CanvasGroup = 1u << 5;
inline constexpr std::uint32_t RectMask2D = 1u << 6;
inline constexpr std::uint32_t ScrollRect = 1u << 7;
inline constexpr std::uint32_t Selectable = 1u << 8;
inline constexpr std::uint32_t Button = 1u << 9;
inline constexpr std::uint32_t Toggle = 1u << 10;
inline constexpr std::uint32_t Dropdown = 1u << 11;
inline constexpr std::uint32_t InputField = 1u << 12;

}  // namespace engine::ui::kinds
