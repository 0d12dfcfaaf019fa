#pragma once
// A decoration that circles a centre for ever: at start it lays `numPoints` points evenly
// on a circle of `radius` around the centre's world position (the first at angle 0, to
// the right, going counter-clockwise) and moves its object through them as a closed
// straight-segment path, once every `duration` seconds, at an even pace, starting over at
// each round's end.

#include "engine/anim/Tween.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <memory>
#include <vector>

namespace Mafia::Presentation::Components {

class CircularUIPath : public engine::ui::UIBehaviour {
public:
    engine::ui::RectTransform* centerPoint = nullptr;
    float radius = 100;
    int numPoints = 50;
    float duration = 5;

    // The circle's points in world space (empty before start).
    const std::vector<engine::ui::Vector3>& points() const { return _points; }
    bool isMoving() const;

    // The points of a circle: angle i * 2pi / count from i = 0.
    static std::vector<engine::ui::Vector3> CirclePoints(engine::ui::Vector3 center, float radius, int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::ui::Vector3> _points;
    std::shared_ptr<engine::anim::Tween> _path;
};

}  // namespace Mafia::Presentation::Components
