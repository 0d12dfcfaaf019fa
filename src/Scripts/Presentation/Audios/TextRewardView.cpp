/*
 * Plays the whole life of a "+N" label as one sequence built in Initialize. Colour, scale and
 * height are animated as overlapping tweens on a shared timeline, and a label without a
 * RectTransform only fades in and out. The sequence does not remove the object when it ends; that
 * takes a call to Destroy, and OnDestroy then stops whatever is still running.
 */
#include "Scripts/Presentation/Audios/TextRewardView.hpp"

#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Mafia::Presentation::Audios {

using engine::ui::Color;
using engine::ui::Vector3;

void TextRewardView::Initialize(int reward) {
    if (!text) return;
    Color clear = text->color();
    clear.a = 0;
    text->set_color(clear);
    text->set_text("+" + std::to_string(reward));

    auto& tweens = engine::anim::Tweens(engine());
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence = tweens.CreateSequence(*this);
    auto* label = text;
    engine::anim::Property<Color> colour{[label] { return label->color(); }, [label](Color c) { label->set_color(c); }};
    // The colour property is passed as a copy because the fade-out below uses it again.
    auto show = tweens.Color(*this, colour, Color::white(), 0.1);
    show->SetEase(engine::anim::Ease::InSine);
    _moveSequence->Append(show);
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
        engine::anim::Property<Vector3> scale{[rect] { return rect->localScale(); },
                                              [rect](Vector3 v) { rect->set_localScale(v); }};
        auto grow = tweens.Scale(*this, scale, 1.5, 1.0);
        grow->SetEase(engine::anim::Ease::Linear);
        _moveSequence->Join(grow);
        engine::anim::Property<Vector3> position{[rect] { return rect->localPosition(); },
                                                 [rect](Vector3 v) { rect->set_localPosition(v); }};
        // The goal is fixed from the position at this moment: a label at y = 20 rises to y = 70.
        Vector3 up = rect->localPosition();
        up.y += 50;
        auto rise = tweens.LocalMove(*this, position, up, 1.1);
        rise->SetEase(engine::anim::Ease::Linear);
        // Inserted at 0.0, the rise starts together with the fade-in instead of after it.
        _moveSequence->Insert(0.0, rise);
    }
    auto hide = tweens.Color(*this, colour, Color{1, 1, 1, 0}, 0.6);
    hide->SetEase(engine::anim::Ease::InSine);
    // Runs from 0.6 s to 1.2 s, so it outlasts the growth (1.0 s) and the rise (1.1 s) and sets
    // the sequence's length.
    _moveSequence->Insert(0.6, hide);
}

void TextRewardView::Destroy() { engine().Destroy(gameObject()); }

void TextRewardView::OnDestroy() {
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence.reset();
}

}  // namespace Mafia::Presentation::Audios
