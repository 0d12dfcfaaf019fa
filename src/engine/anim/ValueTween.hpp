#pragma once
// Tweens of one property: to a value, along a path, or shaking about where it is.
//
// Each reads where the property is when it begins (after its delay), through the getter,
// unless it was given a start with From. Without a getter and without From, a value tween
// starts at its end value. The setter is never called once the target is dead.

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenValue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace engine::anim {

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Property<T> property, T end, double duration)
        : Tween(duration), _property(std::move(property)), _start(end), _end(std::move(end)) {}

    // Starts from this value instead of the property's value at the start.
    ValueTween& From(T start) {
        _start = std::move(start);
        _hasFrom = true;
        return *this;
    }
    const T& startValue() const { return _start; }
    const T& endValue() const { return _end; }

protected:
    void Begin() override {
        if (!_hasFrom && _property.get && TargetAlive()) _start = _property.get();
    }
    void Render(double, double to, Span) override {
        if (!_property.set || !TargetAlive()) return;
        const double t = duration() > 0 ? to / duration() : 1.0;
        _property.set(Interpolate(_start, _end, t));
    }

private:
    Property<T> _property;
    T _start;
    T _end;
    bool _hasFrom = false;
};

// Moves through points along straight segments, at a speed even by length: the segment
// lengths decide how much of the time each takes. The path starts where the property is
// (or at From, or else at the first point); a closed path returns to its start.
template <class T>
class PathTween final : public Tween {
public:
    PathTween(Property<T> property, std::vector<T> points, double duration, bool closed)
        : Tween(duration), _property(std::move(property)), _points(std::move(points)), _closed(closed) {}

    PathTween& From(T start) {
        _from = std::move(start);
        _hasFrom = true;
        return *this;
    }
    const std::vector<T>& nodes() const { return _nodes; }  // the path, once begun
    double length() const { return _cumulative.empty() ? 0.0 : _cumulative.back(); }

protected:
    void Begin() override {
        _nodes.clear();
        if (_hasFrom)
            _nodes.push_back(_from);
        else if (_property.get && TargetAlive())
            _nodes.push_back(_property.get());
        _nodes.insert(_nodes.end(), _points.begin(), _points.end());
        if (_closed && _nodes.size() > 1) _nodes.push_back(_nodes.front());
        _cumulative.assign(_nodes.size(), 0.0);
        for (std::size_t i = 1; i < _nodes.size(); ++i)
            _cumulative[i] = _cumulative[i - 1] + TweenTraits<T>::Distance(_nodes[i - 1], _nodes[i]);
    }
    void Render(double, double to, Span) override {
        if (_nodes.empty() || !_property.set || !TargetAlive()) return;
        const double t = duration() > 0 ? std::clamp(to / duration(), 0.0, 1.0) : 1.0;
        _property.set(At(t));
    }

private:
    T At(double t) const {
        if (t >= 1.0) return _nodes.back();
        const double total = _cumulative.back();
        if (_nodes.size() == 1 || total <= 0) return _nodes.front();
        const double distance = t * total;
        // The segment [i, i + 1] holding the distance; zero-length segments are skipped.
        auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), distance);
        const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - _cumulative.begin()) - 1));
        if (i + 1 >= _nodes.size()) return _nodes.back();
        const double span = _cumulative[i + 1] - _cumulative[i];
        return span > 0 ? Interpolate(_nodes[i], _nodes[i + 1], (distance - _cumulative[i]) / span) : _nodes[i + 1];
    }

    Property<T> _property;
    std::vector<T> _points;
    bool _closed;
    T _from{};
    bool _hasFrom = false;
    std::vector<T> _nodes;
    std::vector<double> _cumulative;
};

// Shakes a position about where it was: `vibrato` jolts in random directions, each about
// the opposite of the one before (give or take `randomness` degrees), `strength` far
// (shrinking to nothing over the shake when fading out), and back to the start at the end.
// Evenly timed; linear unless eased otherwise.
template <class T>
    requires VectorShaped<T>
class ShakeTween final : public Tween {
public:
    ShakeTween(Property<T> property, double duration, double strength, int vibrato, double randomness, bool fadeOut,
               std::uint32_t seed)
        : Tween(duration),
          _property(std::move(property)),
          _strength(strength),
          _vibrato(std::max(1, vibrato)),
          _randomness(randomness),
          _fadeOut(fadeOut),
          _seed(seed) {
        SetEase(Ease::Linear);
    }

    ShakeTween& From(T start) {
        _from = std::move(start);
        _hasFrom = true;
        return *this;
    }
    const std::vector<T>& nodes() const { return _nodes; }

protected:
    void Begin() override {
        T base = _from;
        if (!_hasFrom && _property.get && TargetAlive()) base = _property.get();
        std::mt19937 random(_seed);
        std::uniform_real_distribution<double> full(0.0, 360.0);
        std::uniform_real_distribution<double> spread(-_randomness, _randomness);
        _nodes.assign(1, base);
        double angle = full(random);
        for (int i = 0; i < _vibrato; ++i) {
            const double reach = _fadeOut ? _strength * (_vibrato - i) / _vibrato : _strength;
            const double radians = angle * std::numbers::pi / 180.0;
            _nodes.push_back(TweenTraits<T>::Offset(base, std::cos(radians) * reach, std::sin(radians) * reach));
            angle += 180.0 + spread(random);
        }
        _nodes.push_back(base);
    }
    void Render(double, double to, Span) override {
        if (_nodes.empty() || !_property.set || !TargetAlive()) return;
        const double t = duration() > 0 ? std::clamp(to / duration(), 0.0, 1.0) : 1.0;
        if (t >= 1.0) {
            _property.set(_nodes.back());
            return;
        }
        const auto segments = static_cast<double>(_nodes.size() - 1);
        const double scaled = t * segments;
        const auto i = std::min(static_cast<std::size_t>(scaled), _nodes.size() - 2);
        _property.set(Interpolate(_nodes[i], _nodes[i + 1], scaled - static_cast<double>(i)));
    }

private:
    Property<T> _property;
    double _strength;
    int _vibrato;
    double _randomness;
    bool _fadeOut;
    std::uint32_t _seed;
    T _from{};
    bool _hasFrom = false;
    std::vector<T> _nodes;
};

}  // namespace engine::anim
