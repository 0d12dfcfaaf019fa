#pragma once
// The engine's tween manager, stepped in the engine's animation phase.
//
// One per engine, made on first use on an object of the persistent scene, so it lives as
// long as the engine (scene loads keep it) and ends with it:
//   auto& tweens = engine::anim::Tweens(engine());          // from a component
// Tweens on game time follow the engine's deltaTime (scaled, still while paused); tweens on
// unscaled time follow its unscaledDeltaTime.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/anim/TweenManager.hpp"

#include <memory>

namespace engine {
class Engine;
}

namespace engine::anim {

class TweenDriver final : public Component {
public:
    // The driver of this engine, made on first use.
    static TweenDriver& Of(Engine& engine);
    // The driver of this engine if one was made, else null.
    static TweenDriver* Find(const Engine& engine);

    TweenDriver() = default;
    ~TweenDriver() override;

    TweenManager& tweens() { return *_tweens; }

private:
    void Bind(Engine& engine);

    const Engine* _engine = nullptr;
    std::unique_ptr<TweenManager> _tweens;
    ScopedSubscription _phase;
};

inline TweenManager& Tweens(Engine& engine) { return TweenDriver::Of(engine).tweens(); }

}  // namespace engine::anim
