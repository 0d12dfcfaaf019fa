#pragma once
// What an animation controller plays: its states (one clip each: length, loop flag, speed
// and named events at times in the clip), the transitions between them, and the state it
// starts in. Usually loaded from a small text:
//
//   # comment
//   state Idle length=1 loop
//   state CloseMessageBox length=0.5 event=Close@end
//   state Pop length=0.3 speed=2 event=Peak@0.15
//   default Idle                       (else the first state)
//   transition Idle -> Pop trigger=Pop
//   transition Pop -> Idle end         (when the clip has played to its end)
//   transition * -> Walk when=moving   (from any state, while the bool is true)
//   transition Walk -> Idle when=!moving
//
// A transition may combine a trigger, bool conditions and `end`; all must hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

struct AnimationEventMark {
    std::string name;
    double time = 0.0;  // seconds into the clip
};

struct AnimatorState {
    std::string name;
    double length = 0.0;  // seconds
    bool loop = false;
    double speed = 1.0;
    std::vector<AnimationEventMark> events;
};

struct AnimatorCondition {
    enum class Kind { Trigger, IsTrue, IsFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never to the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;  // only when the clip reaches its end (each loop's end if looping)
};

struct AnimatorParseResult;

struct AnimatorDescription {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* EntryState() const;
    // The longest clip of all states; 0 without states.
    double LongestClipLength() const;
    // Names that transitions use but no state has, and other inconsistencies; empty when sound.
    std::string Check() const;

    static AnimatorParseResult Parse(std::string_view text);
};

struct AnimatorParseResult {
    std::optional<AnimatorDescription> description;
    std::string error;  // "line N: ..." when the text is not a sound description
    bool ok() const { return description.has_value(); }
};

}  // namespace engine::anim
