#pragma once
// The "+N" label that rises above a reward fly-in. Its object stays, transparent, after the
// animation until Destroy() is called.

#include "engine/Object.hpp"
#include "engine/anim/Sequence.hpp"

#include <memory>

namespace engine::ui {
class Text;
}

namespace Mafia::Presentation::Audios {

class TextRewardView : public engine::Component {
public:
    engine::ui::Text* text = nullptr;

    // Transparent text "+<reward>", then at once: opaque white over 0.1 s, scale to 1.5 over
    // 1 s, 50 units up over 1.1 s, and from 0.6 s transparent again over 0.6 s.
    void Initialize(int reward);
    // Destroys the label's object.
    void Destroy();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::anim::Sequence> _moveSequence;
};

}  // namespace Mafia::Presentation::Audios
