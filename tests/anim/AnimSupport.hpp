#pragma once
// Small value types shaped like the widgets' vectors and colours, and a property that
// records what the tweens write into it.

#include "engine/anim/TweenValue.hpp"

#include <vector>

namespace animtest {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(Vec3, Vec3) = default;
};

struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Colour, Colour) = default;
};

// A value with a property over it that counts the writes.
template <class T>
struct Cell {
    T value{};
    int writes = 0;
    engine::anim::Property<T> property() {
        return {[this] { return value; }, [this](T v) {
                    value = v;
                    ++writes;
                }};
    }
};

}  // namespace animtest
