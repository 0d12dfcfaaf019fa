#pragma once
// The tweens of one engine: it makes them and steps them once a frame.
//
//   auto& tweens = engine::anim::Tweens(engine);            // the engine's manager
//   anim::Property<Vector3> scale{[&] { return t.scale(); }, [&](Vector3 v) { t.set_scale(v); }};
//   tweens.Scale(widget, scale, 1.2, 0.2)->SetEase(anim::Ease::OutBack).SetUnscaled(true);
//   tweens.Kill(widget);                                    // stops it where it is
//
// Every maker takes the target's identity (a component or object, so the tween stops when
// it is destroyed; an empty target for none), the property as getter and setter, the end
// and the duration in seconds. A tween made in a frame is first stepped in the next one.
// Tweens ease with OutQuad unless told otherwise (set_defaultEase changes that for the
// tweens made afterwards); sequences, shakes and delayed calls are linear.
//
// Step(deltaTime, unscaledDeltaTime) steps every top-level tween by the clock it follows;
// the engine's driver calls it in the animation phase, tests call it themselves. A failing
// setter ends its tween (logged); failing callbacks are logged and the tween goes on.

#include "engine/anim/Sequence.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenValue.hpp"
#include "engine/anim/ValueTween.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

namespace engine {
class EngineLog;
}

namespace engine::anim {

class TweenManager {
public:
    explicit TweenManager(EngineLog* log = nullptr);
    // Ends every tween still running, without callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- makers
    template <class T>
    std::shared_ptr<ValueTween<T>> To(TweenTarget target, Property<T> property, std::type_identity_t<T> end,
                                      double duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(property), std::move(end), duration);
        tween->SetTarget(std::move(target));
        return Add(std::move(tween));
    }
    template <class T>
    std::shared_ptr<ValueTween<T>> Scale(TweenTarget target, Property<T> scale, std::type_identity_t<T> end,
                                         double duration) {
        return To<T>(std::move(target), std::move(scale), std::move(end), duration);
    }
    // The same scale on every axis.
    template <class T>
        requires VectorShaped<T>
    std::shared_ptr<ValueTween<T>> Scale(TweenTarget target, Property<T> scale, double uniform, double duration) {
        return To<T>(std::move(target), std::move(scale), Uniform<T>(uniform), duration);
    }
    // World position; LocalMove for the position relative to the parent. Which one it is
    // is the property's business: the names say what the caller means.
    template <class T>
    std::shared_ptr<ValueTween<T>> Move(TweenTarget target, Property<T> position, std::type_identity_t<T> end,
                                        double duration) {
        return To<T>(std::move(target), std::move(position), std::move(end), duration);
    }
    template <class T>
    std::shared_ptr<ValueTween<T>> LocalMove(TweenTarget target, Property<T> localPosition,
                                             std::type_identity_t<T> end, double duration) {
        return To<T>(std::move(target), std::move(localPosition), std::move(end), duration);
    }
    template <class T>
    std::shared_ptr<ValueTween<T>> Color(TweenTarget target, Property<T> colour, std::type_identity_t<T> end,
                                         double duration) {
        return To<T>(std::move(target), std::move(colour), std::move(end), duration);
    }
    // The alpha of a colour alone; the other channels stay as they are at each step.
    template <class C>
        requires ColourShaped<C>
    std::shared_ptr<ValueTween<double>> Fade(TweenTarget target, Property<C> colour, double alpha, double duration) {
        auto shared = std::make_shared<Property<C>>(std::move(colour));
        Property<double> property;
        if (shared->get) property.get = [shared] { return static_cast<double>(shared->get().a); };
        if (shared->get && shared->set)
            property.set = [shared](double a) {
                C c = shared->get();
                c.a = static_cast<decltype(c.a)>(a);
                shared->set(c);
            };
        return To<double>(std::move(target), std::move(property), alpha, duration);
    }
    template <class F>
        requires Numeric<F>
    std::shared_ptr<ValueTween<F>> Fade(TweenTarget target, Property<F> alpha, std::type_identity_t<F> end,
                                        double duration) {
        return To<F>(std::move(target), std::move(alpha), end, duration);
    }
    // A fill amount, kept within [0, 1].
    template <class F>
        requires Numeric<F>
    std::shared_ptr<ValueTween<F>> FillAmount(TweenTarget target, Property<F> fill, std::type_identity_t<F> end,
                                              double duration) {
        const F clamped = end < F(0) ? F(0) : (end > F(1) ? F(1) : end);
        return To<F>(std::move(target), std::move(fill), clamped, duration);
    }
    template <class T>
    std::shared_ptr<PathTween<T>> Path(TweenTarget target, Property<T> position, std::vector<T> points,
                                       double duration, bool closed = false) {
        auto tween = std::make_shared<PathTween<T>>(std::move(position), std::move(points), duration, closed);
        tween->SetTarget(std::move(target));
        return Add(std::move(tween));
    }
    template <class T>
        requires VectorShaped<T>
    std::shared_ptr<ShakeTween<T>> Shake(TweenTarget target, Property<T> position, double duration,
                                         double strength = 1.0, int vibrato = 10, double randomness = 90.0,
                                         bool fadeOut = true) {
        auto tween = std::make_shared<ShakeTween<T>>(std::move(position), duration, strength, vibrato, randomness,
                                                     fadeOut, static_cast<std::uint32_t>(_random()));
        tween->SetTarget(std::move(target));
        return Add(std::move(tween));
    }
    std::shared_ptr<Sequence> CreateSequence(TweenTarget target = {});
    // Calls `action` once `delay` seconds have passed on the given clock.
    std::shared_ptr<IntervalTween> DelayedCall(double delay, std::function<void()> action,
                                               UpdateMode mode = UpdateMode::Scaled);

    // Takes a tween made elsewhere (a tween type of its own) into this manager.
    template <class P>
        requires std::is_base_of_v<Tween, P>
    std::shared_ptr<P> Add(std::shared_ptr<P> tween) {
        if (tween) Register(tween);
        return tween;
    }

    // --- stepping and control
    void Step(double deltaTime, double unscaledDeltaTime);
    // Ends the top-level tweens (sequences included) of this target; with complete, each
    // first jumps to its end and runs OnComplete. Returns how many ended.
    std::size_t Kill(const TweenTarget& target, bool complete = false);
    std::size_t KillAll(bool complete = false);
    bool IsTweening(const TweenTarget& target) const;
    std::size_t activeCount() const;  // top-level tweens still running

    Ease defaultEase() const { return _defaultEase; }
    void set_defaultEase(Ease ease) { _defaultEase = ease; }
    // Seeds the random numbers of shakes, for repeatable runs.
    void set_seed(std::uint32_t seed) { _random.seed(seed); }

private:
    void Register(const TweenPtr& tween);

    std::vector<TweenPtr> _tweens;
    EngineLog* _log;
    Ease _defaultEase = Ease::OutQuad;
    std::mt19937 _random{0x5eed};
};

}  // namespace engine::anim
