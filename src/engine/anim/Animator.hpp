#pragma once
// The animation controller of an object: plays the states of a description (clip lengths
// from data), follows its transitions, and tells the views what happens through events.
//
//   auto& animator = object.AddComponent<engine::anim::Animator>(description);
//   animator.OnEvent("Close", [this] { Close(); });     // an event placed in a clip
//   animator.Play("CloseMessageBox");
//
// Stepped in the engine's animation phase while active and enabled, on game time unless
// set to unscaled time (or to manual: then only Step moves it). Each step first takes the
// transitions whose conditions hold, then plays the clip on; a clip that reaches its end
// raises clipEnded and takes its end transitions, and the time left over goes on in the next
// state, so what plays depends only on the total time. A clip that does not loop stays at
// its end. Triggers stay set until a transition uses them (or ResetTrigger).
//
// Each time the animator is enabled it starts over in the entry state, triggers cleared
// (bools kept), unless Play was called while it was disabled: that state is kept.
// A handler that plays another state (or changes the description) ends the step there.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/anim/AnimatorDescription.hpp"
#include "engine/anim/Tween.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine::anim {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorDescription> description);

    // Replaces the description and enters its entry state.
    void SetController(std::shared_ptr<const AnimatorDescription> description);
    const AnimatorDescription* controller() const { return _description.get(); }
    bool hasController() const { return _description != nullptr; }

    // Starts a state from the given point of its clip (0 to 1). There is one layer: any
    // layer number names it. An unknown state is logged and changes nothing.
    void Play(std::string_view state, int layer = 0, double normalizedTime = 0.0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // false when never set

    const std::string& currentState() const;  // empty without a description
    bool IsInState(std::string_view name) const { return _state && _state->name == name; }
    double time() const { return _time; }     // seconds into the clip's current loop
    // Progress through the clip: 0 to 1, plus the loops done for a looping clip.
    double normalizedTime() const;
    double currentClipLength() const { return _state ? _state->length : 0.0; }

    double speed() const { return _speed; }
    void set_speed(double speed);
    UpdateMode updateMode() const { return _updateMode; }
    void set_updateMode(UpdateMode mode) { _updateMode = mode; }

    // Plays on by `seconds` now, whatever the update mode.
    void Step(double seconds);

    Event<const std::string&> animationEvent;  // the name of an event placed in a clip
    Event<const std::string&> clipEnded;       // the state whose clip reached its end
    Event<const std::string&> stateEntered;    // the state just entered
    // Calls the handler for the clip event of this name; unsubscribe through animationEvent.
    SubscriptionToken OnEvent(std::string name, std::function<void()> handler);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Enter(const AnimatorState& state, double normalizedTime);
    const AnimatorTransition* FindTransition(bool atEnd) const;
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    // Raises the clip's events in (from, to] ([from, to] just after entering); false when a
    // handler moved the animator to another state.
    bool RaiseEvents(double from, double to);
    bool Raise(const Event<const std::string&>& event, std::string name);

    std::shared_ptr<const AnimatorDescription> _description;
    const AnimatorState* _state = nullptr;
    double _time = 0.0;
    std::uint64_t _loopsDone = 0;
    bool _atEnd = false;
    bool _fromIncluded = true;
    std::uint64_t _serial = 0;  // moves on every state change
    double _speed = 1.0;
    UpdateMode _updateMode = UpdateMode::Scaled;
    bool _playedWhileDisabled = false;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, bool, std::less<>> _bools;
    ScopedSubscription _phase;
};

}  // namespace engine::anim
