/*
 * Computes a ring of points once at start and hands them to an endless path tween that moves this
 * object. The centre's position is read only in Start, so a centre that moves later does not take
 * the circle with it. OnDestroy stops the tween.
 */
#include "Scripts/Presentation/Components/CircularUIPath.hpp"

#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <numbers>

namespace Mafia::Presentation::Components {

using engine::ui::Vector3;

// With count 4, radius 100 and centre (0, 0) this gives about (100, 0), (0, 100), (-100, 0), (0,
// -100). The first point is not repeated at the end, since the path is closed by the tween. A
// count of 0 or less gives an empty list.
std::vector<Vector3> CircularUIPath::CirclePoints(Vector3 center, float radius, int count) {
    std::vector<Vector3> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2.0 * std::numbers::pi / count;
        out.push_back({static_cast<float>(std::cos(angle) * radius + center.x),
                       static_cast<float>(std::sin(angle) * radius + center.y), center.z});
    }
    return out;
}

bool CircularUIPath::isMoving() const { return _path && _path->IsActive(); }

void CircularUIPath::Start() {
    if (!centerPoint) {
        engine().log().Error("The circling path of " + gameObject().path() + " has no centre");
        return;
    }
    _points = CirclePoints(centerPoint->position(), radius, numPoints);
    if (_points.empty()) return;
    auto& rect = rectTransform();
    // An endless path of no length of time would never finish a frame: stand at the start.
    if (!(duration > 0)) {
        // The negated test above also brings a NaN duration here.
        rect.set_position(_points.front());
        return;
    }
    engine::anim::Property<Vector3> position{[&rect] { return rect.position(); },
                                             [&rect](Vector3 v) { rect.set_position(v); }};
    auto path = engine::anim::Tweens(engine()).Path<Vector3>(rect, std::move(position), _points, duration, true);
    // A loop count of -1 repeats without end; linear easing avoids a change of pace where one
    // round meets the next.
    path->SetEase(engine::anim::Ease::Linear).SetLoops(-1, engine::anim::LoopType::Restart);
    _path = std::move(path);
}

void CircularUIPath::OnDestroy() {
    if (_path) _path->Kill();
    _path.reset();
}

}  // namespace Mafia::Presentation::Components
