/*
 * Moves one token through its life with tweens. Initialize stores the value and hides the image,
 * MoveToFristPosition spreads the token out while it fades in, and MoveToEndPosition flies it off,
 * hands its value to the callback and destroys the object. Both moves keep their animation in
 * _moveSequence, and each stops the previous one before building its own.
 */
#include "Scripts/Presentation/Audios/RewardView.hpp"

#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Audios {

using engine::ui::Color;
using engine::ui::Vector3;

namespace {
// The accessors hold a reference to the rect, so the property must not be used after that rect is
// gone.
engine::anim::Property<Vector3> LocalPosition(engine::ui::RectTransform& rect) {
    return {[&rect] { return rect.localPosition(); }, [&rect](Vector3 v) { rect.set_localPosition(v); }};
}
engine::anim::Property<Vector3> WorldPosition(engine::ui::RectTransform& rect) {
    return {[&rect] { return rect.position(); }, [&rect](Vector3 v) { rect.set_position(v); }};
}
}  // namespace

void RewardView::Initialize(int reward) {
    _reward = reward;
    if (image) {
        Color c = image->color();
        c.a = 0;
        image->set_color(c);
    }
}

void RewardView::MoveToFristPosition(engine::ui::Vector2 p) {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    // Two live sequences would both write this rect's position, so the earlier one is stopped
    // first.
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence = tweens.CreateSequence(*this);
    auto move = tweens.LocalMove(*this, LocalPosition(*rect), Vector3{p.x, p.y, 0}, 0.75);
    move->SetEase(engine::anim::Ease::InSine);
    _moveSequence->Append(move);
    if (image) {
        auto* img = image;
        engine::anim::Property<Color> colour{[img] { return img->color(); }, [img](Color c) { img->set_color(c); }};
        auto fade = tweens.Color(*this, std::move(colour), Color::white(), 0.5);
        fade->SetEase(engine::anim::Ease::InSine);
        // Joined to the move, the fade ends at 0.5 s of 0.75 s, so the token is opaque for the
        // last 0.25 s.
        _moveSequence->Join(fade);
    }
}

void RewardView::MoveToEndPosition(Vector3 end, std::function<void(int)> onArrived) {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence = tweens.CreateSequence(*this);
    auto move = tweens.Move(*this, WorldPosition(*rect), end, 0.5);
    move->SetEase(engine::anim::Ease::InSine);
    _moveSequence->Append(move);
    // The value is handed over before the object is destroyed, while _reward can still be read
    // through this.
    _moveSequence->OnComplete([this, onArrived = std::move(onArrived)] {
        if (onArrived) onArrived(_reward);
        engine().Destroy(gameObject());
    });
}

// The sequence's callbacks point into this object, so it must not outlive it.
void RewardView::OnDestroy() {
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence.reset();
}

}  // namespace Mafia::Presentation::Audios
