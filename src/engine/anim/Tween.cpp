/*
 * Turns a position on a tween's timeline into a loop number and a time within that loop, maps this
 * through the ease and passes the resulting span to the derived class's Render. ManualUpdate, Goto
 * and Kill feed MoveTo, which cuts a move at loop boundaries and fires the callbacks, and Finish
 * then ends a top-level tween. A nested tween ignores those three calls: its sequence moves it
 * with MoveTo and ends it with EndSilently. A user callback may end the tween, so _ended is
 * checked again after callbacks before work goes on.
 */
#include "engine/anim/Tween.hpp"

#include "engine/Log.hpp"
#include "engine/Object.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace engine::anim {

namespace {
// Frame deltas rarely sum to a round number (7 x 1/7 is a hair under 1): positions this
// close to an end or a start count as there.
constexpr double kEpsilon = 1e-9;
// A step that crosses more loops than this (a tiny loop, a huge step) renders the loops in
// between as one jump.
constexpr int kMaxLoopsPerStep = 1000;

// Turns NaN, infinite and negative input into 0, so SetSpeed(-1) freezes a tween and does not
// reverse it.
double Sanitize(double value) { return std::isfinite(value) && value > 0 ? value : 0.0; }
}  // namespace

// --- target ----------------------------------------------------------------------------

TweenTarget::TweenTarget(const Component& component)
    : _id(&component), _life(component.lifeToken()), _tracked(true) {}

TweenTarget::TweenTarget(const GameObject& object) : _id(&object), _life(object.lifeToken()), _tracked(true) {}

// A null token must leave the target untracked, because an empty weak_ptr counts as expired and
// the target would look dead.
TweenTarget::TweenTarget(const void* id, const LifeToken& life) : _id(id), _life(life), _tracked(life != nullptr) {}

// --- configuration ---------------------------------------------------------------------

Tween::Tween(double duration) : _duration(Sanitize(duration)), _ease(Ease::OutQuad) {}

Tween::~Tween() = default;

void Tween::SetDuration(double duration) { _duration = Sanitize(duration); }

Tween& Tween::SetDelay(double seconds) {
    _delay = Sanitize(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // Map prefers the curve over the enum, so an old curve would otherwise stay in force.
    _curve = nullptr;
    _easeSet = true;
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    _curve = std::move(curve);
    _easeSet = true;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(1, loops);
    // The sequence has already placed this tween with a finite length.
    if (_parent && _loops < 0) _loops = 1;
    _loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(UpdateMode mode) {
    _updateMode = mode;
    return *this;
}

Tween& Tween::SetSpeed(double speed) {
    _speed = Sanitize(speed);
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    _target = std::move(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    _onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

// --- facts -------------------------------------------------------------------------------

double Tween::EffectiveLoops() const { return _loops < 0 ? kInfinite : static_cast<double>(_loops); }

// With delay 0.5, duration 2 and 3 loops this is 6.5. Zero duration is tested first, so even an
// endless tween of no length has a finite end and can complete.
double Tween::fullDuration() const {
    if (_duration <= 0) return _delay;
    if (_loops < 0) return kInfinite;
    return _delay + _duration * _loops;
}

long long Tween::completedLoops() const {
    if (!_begun) return 0;
    if (_duration <= 0) return _completed ? 1 : 0;
    const double local = std::max(0.0, _position - _delay);
    // The epsilon counts a loop whose end was missed by rounding. For endless tweens, MoveTo has
    // moved whole loops from the position into _wrappedLoops, so they are added back.
    const auto whole = static_cast<long long>(std::floor(local / _duration + kEpsilon));
    return _loops < 0 ? whole + _wrappedLoops : std::min<long long>(whole, _loops);
}

EngineLog* Tween::log() const { return _log; }

// --- control -----------------------------------------------------------------------------

void Tween::Play() { _paused = false; }
void Tween::Pause() { _paused = true; }

void Tween::ManualUpdate(double seconds) {
    if (_ended || _parent) return;
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (_paused) return;
    // Bad input becomes a step of 0, which still goes to MoveTo: a tween without delay begins even
    // on a zero step.
    const double step = std::isfinite(seconds) && seconds > 0 ? seconds * _speed : 0.0;
    MoveTo(_position + step, true);
    // MoveTo has already run OnComplete by now, and _completeFired keeps Finish from running it
    // twice.
    if (!_ended && _completed) Finish(true);
}

// Unlike ManualUpdate this ignores pause and speed, and a position before the current one plays
// backwards through the loops.
void Tween::Goto(double position) {
    if (_ended || _parent) return;
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    MoveTo(position, true);
    if (!_ended && _completed) Finish(true);
}

void Tween::Kill(bool complete) {
    if (_ended || _finishing || _parent) return;
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (complete) {
        if (_loops >= 0 || _duration <= 0) {
            MoveTo(fullDuration(), true);
        } else {
            // Endless: finish the loop it is in.
            if (!_begun) MoveTo(_delay, true);
            if (_ended) return;
            // Only the rest of the current loop is shown: with duration 2 and inner time 0.5, the
            // span covers 0.5 to 2 before easing. An odd yoyo loop therefore ends on the start
            // value.
            const Where here = Locate(_position);
            Render(Map(here.loop, here.inner), Map(here.loop, _duration), {false, false});
            _completed = true;
            if (!_completeFired) {
                _completeFired = true;
                Fire(_onComplete, "OnComplete");
            }
        }
        if (_ended) return;
        Finish(true);
    } else {
        Finish(false);
    }
}

void Tween::Finish(bool completed) {
    if (_ended || _finishing) return;
    // While this is set, Kill and Finish return at once, so a callback that kills the tween cannot
    // run OnKill again.
    _finishing = true;
    _completed = completed;
    if (completed && !_completeFired) {
        _completeFired = true;
        Fire(_onComplete, "OnComplete");
    }
    // Set after OnComplete and before OnKill, so IsActive() is still true in the first and false
    // in the second.
    _ended = true;
    Fire(_onKill, "OnKill");
    OnEnded();
    // Drop the callbacks: they may hold the tween (or its owner) alive.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    _finishing = false;
}

// For a sequence, OnEnded passes this on to the children, so a whole tree ends without callbacks.
// It also clears _completed, even on a child that had reached its end.
void Tween::EndSilently() {
    if (_ended) return;
    _ended = true;
    _completed = false;
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    OnEnded();
}

void Tween::Fire(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    auto report = [&](const char* message) {
        const std::string text = std::string("Exception in a tween's ") + what + ": " + message;
        if (_log)
            _log->Error(text);
        else
            std::fprintf(stderr, "%s\n", text.c_str());
    };
    // A copy runs: the callback may replace or drop the original (by ending the tween).
    const std::function<void()> call = callback;
    try {
        call();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

// --- the timeline --------------------------------------------------------------------------

Tween::Where Tween::Locate(double position) const {
    const double local = position - _delay;
    if (local <= 0 || _duration <= 0) return {0, 0.0};
    // The end of the timeline is the end of the last loop, not the start of one more: with no
    // delay, duration 2 and 3 loops, position 6 gives loop 2, inner 2.
    if (_loops >= 0 && local >= _duration * _loops - kEpsilon) return {_loops - 1, _duration};
    // An inner boundary belongs to the next loop: with duration 2, position 4 gives loop 2, inner
    // 0, and position 5 gives loop 2, inner 1.
    double loops = std::floor(local / _duration);
    double inner = local - loops * _duration;
    // A hair below a loop boundary is the boundary.
    if (_duration - inner < kEpsilon) {
        loops += 1;
        inner = 0;
    }
    if (_loops >= 0 && loops >= _loops) return {_loops - 1, _duration};
    return {static_cast<int>(loops), std::clamp(inner, 0.0, _duration)};
}

double Tween::Map(int loop, double inner) const {
    if (_duration <= 0) return 0.0;
    double linear = inner / _duration;
    // Flipping before the ease makes the way back retrace the same curve. With duration 2, inner
    // 0.5 of loop 1 has progress 0.25, flipped to 0.75, which is 1.5 under a linear ease.
    if (_loopType == LoopType::Yoyo && (loop % 2) != 0) linear = 1.0 - linear;
    double eased;
    // Both ends bypass the curve, so a custom one that misses 0 or 1 slightly still lands exactly.
    if (linear <= 0)
        eased = 0.0;
    else if (linear >= 1)
        eased = 1.0;
    else
        eased = _curve ? _curve(linear) : Evaluate(_ease, linear);
    return eased * _duration;
}

void Tween::RenderLoopSpan(int loop, double from, double to, bool fromIncluded, bool callbacks) {
    Render(Map(loop, from), Map(loop, to), {!callbacks, fromIncluded});
}

// Carries the shown state across a loop boundary. A restart loop jumps from the full duration back
// to 0 without callbacks; in a yoyo both sides map to the same time, so nothing is rendered.
void Tween::Wrap(int fromLoop, int toLoop) {
    // Forward: from the end of fromLoop to the start of toLoop; backward the other way.
    const bool forward = toLoop > fromLoop;
    const double from = Map(fromLoop, forward ? _duration : 0.0);
    const double to = Map(toLoop, forward ? 0.0 : _duration);
    if (from != to) Render(from, to, {true, false});
}

void Tween::MoveTo(double position, bool callbacks) {
    if (_ended) return;
    const double full = fullDuration();
    // Written as a negation so that NaN also becomes 0.
    if (!(position > 0)) position = 0;
    if (position > full) position = full;
    if (std::isfinite(full) && full - position < kEpsilon) position = full;
    const double previous = _position;
    // An unbegun tween must pass even at an unchanged position, or one without delay could not
    // begin at 0.
    if (_begun && position == previous) return;
    _position = position;

    Where from;
    bool fromIncluded = false;
    if (!_begun) {
        // The new position is already stored, so time spent in the delay adds up over steps.
        if (position < _delay - kEpsilon) return;
        _begun = true;
        Begin();
        if (callbacks) Fire(_onStart, "OnStart");
        if (_ended) return;
        // The first span starts at the loop's start however far the step went: with delay 0.5, a
        // first step of 0.8 renders from 0 to 0.3 before easing.
        from = {0, 0.0};
        fromIncluded = true;
    } else {
        from = Locate(previous);
    }
    const Where to = Locate(_position);

    if (_duration <= 0) {
        // A tween of no length renders once, as it begins, with its start included so that
        // sequence callbacks at time 0 run.
        if (fromIncluded) Render(0.0, 0.0, {!callbacks, true});
    } else if (to.loop == from.loop) {
        RenderLoopSpan(from.loop, from.inner, to.inner, fromIncluded, callbacks);
    } else if (to.loop > from.loop) {
        // With duration 1 and 3 loops, a move from 0.5 to 2.25 renders 0.5 to 1, 0 to 1 and 0 to
        // 0.25, with OnStepComplete after the first two.
        RenderLoopSpan(from.loop, from.inner, _duration, fromIncluded, callbacks);
        if (callbacks) Fire(_onStepComplete, "OnStepComplete");
        if (_ended) return;
        int loop = from.loop + 1;
        // Loops skipped here are neither rendered nor reported through OnStepComplete.
        if (to.loop - loop > kMaxLoopsPerStep) loop = to.loop - kMaxLoopsPerStep;
        for (; loop < to.loop; ++loop) {
            Wrap(loop - 1, loop);
            RenderLoopSpan(loop, 0.0, _duration, true, callbacks);
            if (callbacks) Fire(_onStepComplete, "OnStepComplete");
            if (_ended) return;
        }
        Wrap(to.loop - 1, to.loop);
        RenderLoopSpan(to.loop, 0.0, to.inner, true, callbacks);
    } else {
        // Backward, as a parent sequence playing in reverse moves its tweens.
        RenderLoopSpan(from.loop, from.inner, 0.0, false, callbacks);
        int loop = from.loop - 1;
        if (loop - to.loop > kMaxLoopsPerStep) loop = to.loop + kMaxLoopsPerStep;
        for (; loop > to.loop; --loop) {
            Wrap(loop + 1, loop);
            RenderLoopSpan(loop, _duration, 0.0, false, callbacks);
            if (_ended) return;
        }
        Wrap(to.loop + 1, to.loop);
        RenderLoopSpan(to.loop, _duration, to.inner, false, callbacks);
    }
    if (_ended) return;

    if (callbacks) Fire(_onUpdate, "OnUpdate");
    if (_ended) return;
    if (std::isfinite(full) && _position >= full) {
        _completed = true;
        if (callbacks && !_completeFired) {
            _completeFired = true;
            // The last loop ends here: it has no next loop to cross into.
            if (_duration > 0) Fire(_onStepComplete, "OnStepComplete");
            if (_ended) return;
            Fire(_onComplete, "OnComplete");
        }
    } else {
        // Leaving the end resets both flags, so a child replayed by a looping sequence can
        // complete and run OnComplete again.
        _completed = false;
        _completeFired = false;
    }

    // Endless tweens keep their position small (whole yoyo pairs off), so precision holds
    // however long they run.
    if (_loops < 0 && _duration > 0) {
        // Map takes the yoyo direction from the loop number's parity, so only pairs may be
        // removed. With duration 2 and no delay, position 5 becomes 1 and _wrappedLoops grows by
        // 2.
        const double pair = 2 * _duration;
        const double local = _position - _delay;
        if (local >= pair) {
            const double pairs = std::floor(local / pair);
            _position -= pairs * pair;
            _wrappedLoops += 2 * static_cast<long long>(pairs);
        }
    }
}

}  // namespace engine::anim
