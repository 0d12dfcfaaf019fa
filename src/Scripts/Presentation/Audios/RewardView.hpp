#pragma once
// One flying token of a reward fly-in: it carries a part of the reward, spreads out from
// where it was made, then flies to the counter and destroys itself on arrival.

#include "engine/Object.hpp"
#include "engine/anim/Sequence.hpp"
#include "engine/ui/Geometry.hpp"

#include <functional>
#include <memory>

namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Audios {

class RewardView : public engine::Component {
public:
    engine::ui::Image* image = nullptr;

    // Makes the image fully transparent and keeps the value.
    void Initialize(int reward);
    int reward() const { return _reward; }

    // Moves (relative to the parent) to (p.x, p.y, 0) over 0.75 s while turning opaque
    // white over 0.5 s, both easing in (sine).
    void MoveToFristPosition(engine::ui::Vector2 p);
    // Flies in world space to `end` over 0.5 s (sine in); on arrival calls `onArrived` with
    // the value and destroys its object.
    void MoveToEndPosition(engine::ui::Vector3 end, std::function<void(int)> onArrived);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::anim::Sequence> _moveSequence;
    int _reward = 0;
};

}  // namespace Mafia::Presentation::Audios
