#pragma once
// A tween: something that changes over time, driven by a position on its own timeline.
//
// The timeline of a tween is [0, fullDuration]: its delay first, then its loops, each one
// `duration()` long. Stepping adds time to the position; a step that passes the end of a
// loop carries the rest into the next loop, and a sequence places its tweens on its own
// timeline, so what a chain shows depends only on the total time given, not on how it was
// cut into frames. Within a loop the progress t in [0, 1] goes through the ease; a yoyo
// loop runs the same eased curve backwards.
//
// Lifecycle: a tween plays as soon as it is made (Pause/Play toggle that) and begins when
// its delay has passed: a value tween then reads its start value. When it reaches its end
// OnComplete runs, then OnKill; a kill runs OnKill only (Kill(true) completes it first).
// OnKill thus runs once whenever a tween ends. A tween whose target has been destroyed ends
// without any callback: callbacks usually reach into the target. After its end a tween is
// inert; calls on it do nothing.
//
// Configure a tween (delay, loops, ease) before adding it to a sequence or before its first
// step: a sequence takes the tween's full duration when the tween is added.

#include "engine/Ref.hpp"
#include "engine/anim/Ease.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace engine {
class Component;
class EngineLog;
class GameObject;
}  // namespace engine

namespace engine::anim {

class Sequence;
class TweenManager;

enum class LoopType : std::uint8_t { Restart, Yoyo };

// Which clock steps a tween: game time (scaled, stops while paused), real time, or only
// explicit ManualUpdate calls.
enum class UpdateMode : std::uint8_t { Scaled, Unscaled, Manual };

// The identity of what a tween animates: kills by target compare it, and a tween whose
// target died stops itself.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Component& component);  // NOLINT: implicit on purpose
    TweenTarget(const GameObject& object);    // NOLINT: implicit on purpose
    // Any identity; with a life token it also tracks the target's lifetime.
    TweenTarget(const void* id, const LifeToken& life);

    const void* id() const { return _id; }
    bool empty() const { return _id == nullptr; }
    bool IsAlive() const { return !_tracked || !_life.expired(); }
    bool SameAs(const TweenTarget& other) const { return _id != nullptr && _id == other._id; }

private:
    const void* _id = nullptr;
    std::weak_ptr<const bool> _life;
    bool _tracked = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr double kInfinite = std::numeric_limits<double>::infinity();

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- configuration
    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    // loops: the number of loops, -1 for endless (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateMode mode);
    Tween& SetUnscaled(bool unscaled) { return SetUpdate(unscaled ? UpdateMode::Unscaled : UpdateMode::Scaled); }
    Tween& SetSpeed(double speed);  // a time scale of its own, 1 by default
    Tween& SetTarget(TweenTarget target);

    Tween& OnStart(std::function<void()> callback);         // when the delay has passed
    Tween& OnUpdate(std::function<void()> callback);        // after every step that moved it
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of each loop
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // --- control
    void Play();
    void Pause();
    // Ends the tween; with complete, it first jumps to its end (the end of the current
    // loop for an endless one) and runs OnComplete. Nested tweens belong to their sequence:
    // killing one does nothing.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Steps by `seconds` of its own time, whatever its update mode: the deterministic step
    // for tests and for manually updated tweens.
    void ManualUpdate(double seconds);
    // Moves to a position on the timeline (delay included), running the callbacks of what
    // it passes on the way; reaching the end completes it.
    void Goto(double position);

    // --- facts
    bool IsActive() const { return !_ended; }
    bool IsPlaying() const { return !_ended && !_paused; }
    bool IsComplete() const { return _completed; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasBegun() const { return _begun; }
    double duration() const { return _duration; }  // one loop
    double delay() const { return _delay; }
    int loops() const { return _loops; }
    LoopType loopType() const { return _loopType; }
    UpdateMode updateMode() const { return _updateMode; }
    double speed() const { return _speed; }
    const TweenTarget& target() const { return _target; }
    double fullDuration() const;  // delay plus every loop; kInfinite when endless
    double position() const { return _position; }
    long long completedLoops() const;

protected:
    explicit Tween(double duration);

    // Flags of one Render call: `jump` moves without callbacks (a restart loop going back
    // to its start); `fromIncluded` makes the start point itself part of the span (the first
    // span of a loop, so things placed at time 0 happen).
    struct Span {
        bool jump = false;
        bool fromIncluded = false;
    };
    // Called once, when the tween begins (its delay has passed): read start values.
    virtual void Begin() {}
    // Shows the tween moving from `from` to `to`, both eased times in [0, duration()]
    // (overshooting eases may leave that range for a moment).
    virtual void Render(double from, double to, Span span) = 0;
    // Called once when the tween ends, before its callbacks are dropped.
    virtual void OnEnded() {}

    void SetDuration(double duration);
    bool TargetAlive() const { return _target.IsAlive(); }
    // Runs a user callback; a failure is logged and the animation goes on.
    void Fire(const std::function<void()>& callback, const char* what);
    EngineLog* log() const;

private:
    friend class Sequence;
    friend class TweenManager;

    struct Where {
        int loop = 0;
        double inner = 0.0;  // linear time within the loop
    };
    Where Locate(double position) const;
    double Map(int loop, double inner) const;  // eased, direction-aware time within a loop
    void MoveTo(double position, bool callbacks);
    void RenderLoopSpan(int loop, double from, double to, bool fromIncluded, bool callbacks);
    void Wrap(int fromLoop, int toLoop);
    void Finish(bool completed);  // the end of a top-level tween: state, callbacks, release
    void EndSilently();           // the end without callbacks: target dead, manager gone
    double EffectiveLoops() const;

    double _duration = 0.0;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    UpdateMode _updateMode = UpdateMode::Scaled;
    double _speed = 1.0;
    Ease _ease;
    EaseCurve _curve;
    bool _easeSet = false;
    TweenTarget _target;

    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    double _position = 0.0;
    bool _begun = false;
    bool _paused = false;
    bool _ended = false;
    bool _completed = false;     // reached its end (a nested tween may leave it again)
    bool _completeFired = false;
    bool _finishing = false;
    long long _wrappedLoops = 0;  // whole loops taken off the position of an endless tween
    Sequence* _parent = nullptr;
    EngineLog* _log = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween that only takes time: delayed calls and pauses between steps.
class IntervalTween final : public Tween {
public:
    explicit IntervalTween(double duration) : Tween(duration) {}

protected:
    void Render(double, double, Span) override {}
};

}  // namespace engine::anim
