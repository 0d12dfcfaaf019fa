/*
 * Does the arithmetic for placing and hit-testing UI objects with plain values that share no state
 * and own no memory. Points and rectangles carry positions and sizes, while Affine2D carries
 * points from one space to another: TRS builds a transform, the product chains two of them, Apply
 * maps a point and Invert gives the way back. Comparisons are exact, float by float, so values
 * that went through different calculations may differ slightly and compare unequal.
 */
#pragma once
// Small value types of the UI layer: vectors, rectangles, colours, paddings and a 2D
// affine transform. Units are canvas units (screen pixels divided by the canvas scale);
// y grows upwards, as in every rect below.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::ui {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    // Axis 0 is x and any other index gives y; there is no range check. This lets layout code run
    // the same steps for both axes.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // The divisor is not checked: a zero gives infinities or NaN under the usual float rules.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector2, Vector2) = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so 1.5 goes half the distance beyond b. From (0, 0) to (10, 20), t = 0.25
    // gives (2.5, 5).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; the limit must then be squared as
    // well, such as 100 for a length of 10.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    constexpr Vector2 xy() const { return {x, y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

// Left, top, right, bottom: the order of text margins.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend constexpr bool operator==(Vector4, Vector4) = default;
};

// An axis-aligned rectangle: x, y is its minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // The corners are not sorted: a max below min gives a negative width or height, and Contains
    // then finds no point inside.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // Derived from the corner and the width, so changing x moves both edges, while changing width
    // moves this one alone.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Divides by 255 rather than 256 so that 255 becomes exactly 1; 51 becomes 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// Paddings of layout groups, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    friend constexpr bool operator==(RectOffset, RectOffset) = default;
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates anticlockwise (y grows upwards), then translates. With
    // translation (10, 0), 90 degrees and scale (2, 1), the point (1, 0) is stretched to (2, 0),
    // turned to (0, 2) and moved to (10, 2), up to rounding.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float rad = degrees * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    // The right operand acts first: (m * n).Apply(p) equals m.Apply(n.Apply(p)) up to rounding. A
    // parent's transform therefore goes on the left of its child's.
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The factor by which areas grow; negative when the transform mirrors.
    float determinant() const { return a * d - b * c; }
    // False when the transform flattens the plane (a scale of 0).
    bool Invert(Affine2D& out) const {
        // A determinant this close to zero would blow up the reciprocal, so `out` is left
        // untouched and the caller must check the result.
        const float det = determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1.0f / det;
        // The last two terms undo the translation in the inverted axes. For scale 2 and tx = 10,
        // det is 4, the new a is 0.5 and the new tx is (0 - 2 * 10) / 4 = -5, so 14 maps back to
        // 2. The right side is complete before it is assigned, so `out` may be this transform
        // itself.
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Like Vector2::Lerp, t is not clamped; combine it with Clamp01 to stay between a and b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine::ui
