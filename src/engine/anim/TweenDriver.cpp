/*
 * Finds or creates the one driver registered for an engine in a static map, and steps its
 * TweenManager from the engine's animation phase with both scaled and unscaled time.
 */
#include "engine/anim/TweenDriver.hpp"

#include "engine/Engine.hpp"

#include <unordered_map>

namespace engine::anim {

namespace {
// Main thread only, like everything that touches scene objects.
std::unordered_map<const Engine*, TweenDriver*>& Drivers() {
    static std::unordered_map<const Engine*, TweenDriver*> drivers;
    return drivers;
}
}  // namespace

TweenDriver& TweenDriver::Of(Engine& engine) {
    if (auto* driver = Find(engine)) return *driver;
    auto& object = engine.persistentScene().CreateObject("[Tweens]");
    auto& driver = object.AddComponent<TweenDriver>();
    // The manager is made in Bind, so tweens() must not be used before this.
    driver.Bind(engine);
    return driver;
}

TweenDriver* TweenDriver::Find(const Engine& engine) {
    auto& drivers = Drivers();
    auto it = drivers.find(&engine);
    return it == drivers.end() ? nullptr : it->second;
}

void TweenDriver::Bind(Engine& engine) {
    _engine = &engine;
    _tweens = std::make_unique<TweenManager>(&engine.log());
    Drivers()[&engine] = this;
    _phase = engine.animationPhase.SubscribeScoped([this, &engine] {
        const auto& time = engine.time();
        _tweens->Step(time.deltaTime, time.unscaledDeltaTime);
        if (_tweens->activeCount() > 0) engine.KeepAwake();
    });
}

TweenDriver::~TweenDriver() {
    // Goes first because the phase handler uses _tweens, which is destroyed below.
    _phase.Reset();
    if (_engine) {
        auto& drivers = Drivers();
        auto it = drivers.find(_engine);
        // Erases the entry only if it is still this driver's, as a later Bind for the same engine
        // overwrites it.
        if (it != drivers.end() && it->second == this) drivers.erase(it);
    }
    _tweens.reset();
}

}  // namespace engine::anim
