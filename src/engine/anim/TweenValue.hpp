#pragma once
// What a tween animates: a property given as a getter and a setter, and the arithmetic
// tweens need of its value type.
//
// Values are interpolated by TweenTraits<T>. Out of the box it handles numbers, types
// shaped like vectors (public members x, y and optionally z and w) and types shaped like
// colours (public members r, g, b, a), component by component, so widget types work
// without this folder knowing them. Other types specialise TweenTraits<T> with
//   static T Lerp(const T& a, const T& b, double t);
//   static double Distance(const T& a, const T& b);      // for paths
//   static T Offset(const T& base, double dx, double dy);  // for shakes

#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::anim {

template <class T>
struct Property {
    std::function<T()> get;        // may be empty: the tween then needs an explicit start
    std::function<void(T)> set;
};

template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept VectorShaped = requires(T v) {
    v.x;
    v.y;
} && Numeric<std::remove_cvref_t<decltype(std::declval<T&>().x)>>;

template <class T>
concept HasZ = requires(T v) { v.z; };
template <class T>
concept HasW = requires(T v) { v.w; };

template <class T>
concept ColourShaped = requires(T v) {
    v.r;
    v.g;
    v.b;
    v.a;
};

namespace detail {
template <class C>
C LerpNumber(C a, C b, double t) {
    if constexpr (std::is_integral_v<C>)
        return static_cast<C>(std::llround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    else
        return static_cast<C>(a + (b - a) * t);
}
template <class C>
C AddNumber(C a, double d) {
    return static_cast<C>(a + d);
}
}  // namespace detail

template <class T>
struct TweenTraits {
    static T Lerp(const T& a, const T& b, double t) {
        if constexpr (Numeric<T>) {
            return detail::LerpNumber(a, b, t);
        } else if constexpr (VectorShaped<T>) {
            T out = a;
            out.x = detail::LerpNumber(a.x, b.x, t);
            out.y = detail::LerpNumber(a.y, b.y, t);
            if constexpr (HasZ<T>) out.z = detail::LerpNumber(a.z, b.z, t);
            if constexpr (HasW<T>) out.w = detail::LerpNumber(a.w, b.w, t);
            return out;
        } else if constexpr (ColourShaped<T>) {
            T out = a;
            out.r = detail::LerpNumber(a.r, b.r, t);
            out.g = detail::LerpNumber(a.g, b.g, t);
            out.b = detail::LerpNumber(a.b, b.b, t);
            out.a = detail::LerpNumber(a.a, b.a, t);
            return out;
        } else {
            return a + (b - a) * t;
        }
    }

    static double Distance(const T& a, const T& b)
        requires Numeric<T> || VectorShaped<T>
    {
        if constexpr (Numeric<T>) {
            return std::abs(static_cast<double>(b) - static_cast<double>(a));
        } else {
            const double dx = double(b.x) - double(a.x);
            const double dy = double(b.y) - double(a.y);
            double sum = dx * dx + dy * dy;
            if constexpr (HasZ<T>) {
                const double dz = double(b.z) - double(a.z);
                sum += dz * dz;
            }
            return std::sqrt(sum);
        }
    }

    static T Offset(const T& base, double dx, double dy)
        requires VectorShaped<T>
    {
        T out = base;
        out.x = detail::AddNumber(base.x, dx);
        out.y = detail::AddNumber(base.y, dy);
        return out;
    }
};

// The same value on every axis: a uniform scale.
template <class T>
    requires VectorShaped<T>
T Uniform(double value) {
    T out{};
    using C = std::remove_cvref_t<decltype(out.x)>;
    out.x = static_cast<C>(value);
    out.y = static_cast<C>(value);
    if constexpr (HasZ<T>) out.z = static_cast<decltype(out.z)>(value);
    return out;
}

// Interpolation that lands exactly on its ends: t = 0 gives a, t = 1 gives b.
template <class T>
T Interpolate(const T& a, const T& b, double t) {
    if (t == 0.0) return a;
    if (t == 1.0) return b;
    return TweenTraits<T>::Lerp(a, b, t);
}

}  // namespace engine::anim
