#pragma once
// The opening of a home page panel: its background set to 95 % and tweened back to full size
// over 0.2 s.

#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::HomePage {

inline void PanelScaleIn(engine::GameObject* background) {
    auto* rect = background ? background->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(background->engine());
    tweens.Kill(*background);
    rect->set_localScale({0.95f, 0.95f, 1});
    engine::anim::Property<engine::ui::Vector3> scale{[rect] { return rect->localScale(); },
                                                      [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    tweens.Scale(*background, std::move(scale), engine::ui::Vector3{1, 1, 1}, 0.2);
}

}  // namespace Mafia::Presentation::Main::HomePage
