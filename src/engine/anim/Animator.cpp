/*
 * Plays one state of a description at a time. The animation phase calls Step, which takes
 * transitions, moves _time along the clip and raises the marks it crosses; a state starts through
 * Enter. Handlers run in the middle of a step and may call back in, so Enter and SetController
 * move _serial, and a step stops as soon as Raise finds it moved. _state points into _description
 * and is valid only while that description is held.
 */
#include "engine/anim/Animator.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::anim {

namespace {
constexpr double kEpsilon = 1e-9;
// State changes and loop ends one step may go through (a chain of empty clips, a tiny
// looping clip under a long step); past this the rest of the step is dropped.
constexpr int kMaxChangesPerStep = 1000;
const std::string kNoState;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorDescription> description) { SetController(std::move(description)); }

void Animator::SetController(std::shared_ptr<const AnimatorDescription> description) {
    _description = std::move(description);
    // The pointer leads into the description just let go, and stays null if there is no new entry
    // state.
    _state = nullptr;
    // Moved here as well, so a step in progress stops even when no state is entered below.
    ++_serial;
    if (!_description) return;
    if (const auto* entry = _description->EntryState()) Enter(*entry, 0.0);
}

void Animator::Awake() {
    _phase = engine().animationPhase.SubscribeScoped([this] {
        if (!isActiveAndEnabled() || IsDestroying() || _updateMode == UpdateMode::Manual) return;
        const auto& time = engine().time();
        Step(_updateMode == UpdateMode::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
        // A state still playing wants frames; one at its end waits for a parameter or trigger,
        // which code running in a frame sets.
        if (_state && !_atEnd) engine().KeepAwake();
    });
}

void Animator::OnEnable() {
    if (_playedWhileDisabled) {
        // Used up by this enable, so the next one starts over in the entry state. Triggers set in
        // the meantime are kept on this path.
        _playedWhileDisabled = false;
        return;
    }
    _triggers.clear();
    if (_description)
        if (const auto* entry = _description->EntryState()) Enter(*entry, 0.0);
}

// --- parameters ---------------------------------------------------------------------------

void Animator::Play(std::string_view name, int /*layer*/, double normalizedTime) {
    const AnimatorState* state = _description ? _description->FindState(name) : nullptr;
    if (!state) {
        engine().log().Warning("Animator of '" + gameObject().path() + "': no state '" + std::string(name) + "' to play");
        return;
    }
    _playedWhileDisabled = !isActiveAndEnabled();
    Enter(*state, normalizedTime);
}

void Animator::SetTrigger(std::string_view name) { _triggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return _triggers.find(name) != _triggers.end(); }

void Animator::SetBool(std::string_view name, bool value) {
    if (auto it = _bools.find(name); it != _bools.end())
        it->second = value;
    else
        _bools.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

const std::string& Animator::currentState() const { return _state ? _state->name : kNoState; }

double Animator::normalizedTime() const {
    if (!_state) return 0.0;
    // A clip without length has no fraction to compute: it reads 1 once its end has been raised, 0
    // before.
    if (_state->length <= 0) return _atEnd ? 1.0 : 0.0;
    const double within = std::min(1.0, _time / _state->length);
    // A looping 2 s clip that is 0.5 s into its fourth loop gives 3 + 0.25 = 3.25.
    return _state->loop ? static_cast<double>(_loopsDone) + within : within;
}

// Negative, NaN and infinite speeds become 0, which holds the clip still while Step goes on taking
// transitions.
void Animator::set_speed(double speed) { _speed = std::isfinite(speed) && speed > 0 ? speed : 0.0; }

SubscriptionToken Animator::OnEvent(std::string name, std::function<void()> handler) {
    return animationEvent.Subscribe([name = std::move(name), handler = std::move(handler)](const std::string& event) {
        if (event == name && handler) handler();
    });
}

// --- states and transitions ---------------------------------------------------------------

void Animator::Enter(const AnimatorState& state, double normalizedTime) {
    _state = &state;
    double start = std::isfinite(normalizedTime) ? std::max(0.0, normalizedTime) : 0.0;
    if (state.loop)
        start -= std::floor(start);
    else
        start = std::min(start, 1.0);
    _time = start * state.length;
    _loopsDone = 0;
    _atEnd = false;
    // Marks lying exactly on the starting point are still due; the open lower bound in RaiseEvents
    // would skip them.
    _fromIncluded = true;
    ++_serial;
    // Raised last, when all fields describe the new state, so a handler that calls Play has the
    // final word.
    Raise(stateEntered, state.name);
}

// Only looks at triggers. Take uses them up, so a transition that fails on a later condition
// leaves them set.
bool Animator::Holds(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        switch (condition.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!IsTriggerSet(condition.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IsTrue:
                if (!GetBool(condition.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IsFalse:
                if (GetBool(condition.parameter)) return false;
                break;
        }
    }
    return true;
}

const AnimatorTransition* Animator::FindTransition(bool atEnd) const {
    if (!_description || !_state) return nullptr;
    // Transitions from any state first, then the state's own, each in written order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : _description->transitions) {
            const bool anyState = t.from.empty();
            if (anyState != (pass == 0)) continue;
            // An any-state transition into the current state is passed over; otherwise a bool that
            // stays true would restart that state round after round.
            if (anyState ? t.to == _state->name : t.from != _state->name) continue;
            if (t.atEnd && !atEnd) continue;
            // With neither a condition nor an end to wait for, it would hold at once. Parse
            // refuses such a transition, but a description built in code may carry one.
            if (t.conditions.empty() && !t.atEnd) continue;
            if (Holds(t)) return &t;
        }
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Reset before entering, so a trigger set by a stateEntered handler stays for the next
    // transition.
    for (const auto& condition : transition.conditions)
        if (condition.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(condition.parameter);
    if (const auto* next = _description->FindState(transition.to)) Enter(*next, 0.0);
}

// Exceptions are logged and stop here, so the step can go on. The result depends on _serial alone:
// false if a handler changed the state, even if it threw afterwards.
bool Animator::Raise(const Event<const std::string&>& event, std::string name) {
    // `name` is a copy: a handler may replace the description the name lives in.
    const auto serial = _serial;
    try {
        event.Invoke(name);
    } catch (const std::exception& e) {
        engine().log().Error("Exception in an animation event handler of '" + gameObject().path() + "': " + e.what());
    } catch (...) {
        engine().log().Error("Exception in an animation event handler of '" + gameObject().path() + "'");
    }
    return serial == _serial;
}

bool Animator::RaiseEvents(double from, double to) {
    const bool included = _fromIncluded;
    // Cleared before any handler runs: if one enters a state, the flag set by Enter must not be
    // overwritten.
    _fromIncluded = false;
    // The state (and its list) may change under a handler: walk by index on a pinned state.
    const AnimatorState* state = _state;
    // Holds the description while handlers run, since SetController drops the animator's own
    // reference to it.
    const auto description = _description;
    for (std::size_t i = 0; i < state->events.size(); ++i) {
        const auto& event = state->events[i];
        // With marks at 0, 0.5 and 1, the first step from 0 to 0.5 raises the first two, and the
        // next one to 1 raises only the last.
        const bool crossed = (event.time > from || (included && event.time == from)) && event.time <= to;
        if (crossed && !Raise(animationEvent, event.name)) return false;
    }
    return true;
}

// --- playing -----------------------------------------------------------------------------

void Animator::Step(double seconds) {
    // The negated comparison turns away NaN along with negative times.
    if (!_state || !(seconds >= 0)) return;
    double remaining = seconds * _speed;
    for (int round = 0; round < kMaxChangesPerStep && _state; ++round) {
        if (const auto* t = FindTransition(false)) {
            Take(*t);
            continue;
        }
        const AnimatorState& state = *_state;
        const auto serial = _serial;
        if (state.length <= 0 || _atEnd) {
            if (!_atEnd) {
                // Set before the handlers, so one that calls Step does not raise the end a second
                // time.
                _atEnd = true;
                if (!RaiseEvents(0.0, 0.0) || !Raise(clipEnded, state.name)) return;
            }
            // Looked at again on each step spent waiting at the end, so a trigger set later can
            // still take an end transition.
            if (const auto* t = FindTransition(true)) {
                Take(*t);
                continue;
            }
            return;
        }
        if (state.speed <= 0 || remaining <= 0) {
            // No time passes, but a mark at the starting point is due, as when a state is entered
            // with the step's time used up.
            if (_fromIncluded) RaiseEvents(_time, _time);
            return;
        }
        const double toEnd = (state.length - _time) / state.speed;
        // Stopping within kEpsilon of the end counts as reaching it, so rounding leaves no sliver
        // of clip for another step.
        if (remaining < toEnd - kEpsilon) {
            const double next = _time + remaining * state.speed;
            if (!RaiseEvents(_time, next)) return;
            // Written after the handlers: if one entered a state, its _time is already set and the
            // return above keeps it.
            _time = next;
            return;
        }
        // The rest goes to the next round: 0.5 s with 0.3 s to the end leaves 0.2 s. The lower
        // limit covers ends reached by the epsilon.
        remaining = std::max(0.0, remaining - toEnd);
        if (!RaiseEvents(_time, state.length)) return;
        _time = state.length;
        ++_loopsDone;
        if (!state.loop) _atEnd = true;
        if (!Raise(clipEnded, state.name) || serial != _serial) return;
        if (const auto* t = FindTransition(true)) {
            Take(*t);
            continue;
        }
        if (!state.loop) return;
        _time = 0.0;
        // Makes marks at 0 due in each loop, not just the first.
        _fromIncluded = true;
    }
}

}  // namespace engine::anim
