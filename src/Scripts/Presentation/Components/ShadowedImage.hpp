#pragma once
// An image that frames another one as its shadow: after each layout pass it takes the
// target's anchors, extends the target's offsets by `size` + 32 units on every side and
// places itself at the target's anchored position plus `offset`. While layout rebuilds are
// pending it waits, a frame at a time, so it copies the target's final placement.

#include "engine/Job.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/Image.hpp"

#include <optional>

namespace Mafia::Presentation::Components {

class ShadowedImage : public engine::ui::Image {
public:
    static constexpr int kMargin = 32;

    engine::ui::Image* target = nullptr;
    int size = 0;
    engine::ui::Vector2 offset{};

    // Copies the target's placement now (nothing without a target).
    void FollowTarget();

protected:
    void LateUpdate() override;
    void OnDisable() override { _follow.reset(); }  // the engine stops the component's jobs

private:
    engine::Job Follow();
    std::optional<engine::Job> _follow;
};

}  // namespace Mafia::Presentation::Components
