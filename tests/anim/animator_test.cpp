/*
 * Checks the parser of the animator's text format and the way an animator plays the states it
 * describes. Most tests build a Rig, which gives a fresh animator the dialog controller and
 * journals its events and clip ends in the order they are raised. Time moves either through the
 * animator's own Step, in seconds, or through the test engine's Step, in frames of 1/60 s. Exact
 * journal comparisons therefore check order and number as well as presence.
 */
#include "engine/TestEngine.hpp"
#include "engine/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine::anim;
using enginetest::TestEngine;
using Journal = std::vector<std::string>;

namespace {

// The tests below depend on these numbers and on the order of the lines: Idle comes first and so
// is the entry state, and the transitions are looked up by index. Tick lies at the very start of
// its clip, Peak halfway through Pop and Close at the very end, which covers both edges and the
// middle.
constexpr const char* kDialog = R"(
# a dialog's controller
state Idle length=1 loop event=Tick@0
state Pop length=0.3 event=Peak@0.15
state CloseMessageBox length=0.5 event=Close@end
state Walk length=0.4 loop
transition Idle -> Pop trigger=Pop
transition Pop -> Idle end
transition * -> Walk when=moving
transition Walk -> Idle when=!moving
)";

std::shared_ptr<const AnimatorDescription> Dialog() {
    auto parsed = AnimatorDescription::Parse(kDialog);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return std::make_shared<const AnimatorDescription>(std::move(*parsed.description));
}

// An animator on its own object, stepped by hand, writing what it raises into a journal.
struct Rig {
    TestEngine t;
    Journal journal;
    Animator* animator;
    // Manual mode is the default so that engine frames do not move the animator. The handlers
    // capture this, so a Rig must stay where it was built. They are subscribed after the component
    // is added, so anything raised during the adding would not be journalled.
    explicit Rig(UpdateMode mode = UpdateMode::Manual) {
        animator = &t.scene().CreateObject("dialog").AddComponent<Animator>(Dialog());
        animator->set_updateMode(mode);
        animator->animationEvent.Subscribe([this](const std::string& e) { journal.push_back("event " + e); });
        animator->clipEnded.Subscribe([this](const std::string& s) { journal.push_back("end " + s); });
    }
};

}  // namespace

TEST(AnimatorDescription, ParsesStatesTransitionsAndEvents) {
    const auto d = Dialog();
    ASSERT_EQ(d->states.size(), 4u);
    EXPECT_EQ(d->EntryState()->name, "Idle") << "the first state without a default line";
    EXPECT_DOUBLE_EQ(d->LongestClipLength(), 1.0);
    const auto* close = d->FindState("CloseMessageBox");
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->events.size(), 1u);
    EXPECT_DOUBLE_EQ(close->events[0].time, 0.5) << "@end is the clip's length";
    EXPECT_TRUE(d->FindState("Idle")->loop);
    ASSERT_EQ(d->transitions.size(), 4u);
    EXPECT_TRUE(d->transitions[1].atEnd);
    EXPECT_TRUE(d->transitions[2].from.empty()) << "* is any state";
    EXPECT_EQ(d->transitions[3].conditions[0].kind, AnimatorCondition::Kind::IsFalse);
}

TEST(AnimatorDescription, RejectsUnsoundText) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"state A length=x", "line 1: 'length' needs a number"},
        {"state A length=1\nstate A length=2", "line 2: two states named 'A'"},
        {"state A length=1 event=E@2", "line 1: event 'E' lies after the end"},
        {"state A length=1 event=E", "line 1: an event is written"},
        {"state A length=1 bounce", "line 1: unknown state setting 'bounce'"},
        {"state A length=1\ntransition A -> B end", "unknown state 'B'"},
        {"state A length=1\nstate B\ntransition A -> B", "without a condition"},
        {"state A length=1\ntransition A B end", "line 2: a transition is written"},
        {"state A\ndefault Z", "no state 'Z'"},
        {"\n\nanimate A", "line 3: unknown line kind 'animate'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = AnimatorDescription::Parse(c.text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(Animator, TriggerPlaysAStateAndItsEndCarriesTheRestIntoTheNext) {
    // Every cut adds up to 0.5 s, so the outcome must not depend on the frame rate. In the last
    // one, 0.35 s overshoots Pop's 0.3 s by 0.05 s, which goes to Idle, and the next 0.15 s brings
    // that to 0.2 s.
    const std::vector<std::vector<double>> cuts = {{0.5}, {0.1, 0.1, 0.1, 0.1, 0.1}, {0.35, 0.15}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.size());
        Rig rig;
        auto& a = *rig.animator;
        EXPECT_EQ(a.currentState(), "Idle");
        a.SetTrigger("Pop");
        for (double dt : cut) a.Step(dt);
        EXPECT_EQ(a.currentState(), "Idle");
        EXPECT_NEAR(a.time(), 0.2, 1e-9) << "0.5 s: 0.3 in Pop, the rest in Idle";
        // The only Tick comes from the return to Idle: the trigger is taken before the first Idle
        // has played, so that one raises nothing.
        EXPECT_EQ(rig.journal, (Journal{"event Peak", "end Pop", "event Tick"}));
        EXPECT_FALSE(a.IsTriggerSet("Pop")) << "the transition used the trigger";
    }
}

TEST(Animator, EventAtTheEndOfAClipFiresOnceThroughTheEngine) {
    Rig rig(UpdateMode::Scaled);
    auto& a = *rig.animator;
    int closes = 0;
    a.OnEvent("Close", [&] { ++closes; });
    a.Play("CloseMessageBox");
    // 29 frames make about 0.483 s, just short of the clip's 0.5 s.
    rig.t.Step(29);
    EXPECT_EQ(closes, 0);
    EXPECT_LT(a.normalizedTime(), 1.0);
    rig.t.Step();  // 30 frames of 1/60 s: the half second
    EXPECT_EQ(closes, 1);
    // A further second at the end of the clip must raise neither the event nor the clip's end
    // again.
    rig.t.Step(60);
    EXPECT_EQ(closes, 1) << "a clip that does not loop stays at its end";
    EXPECT_EQ(a.currentState(), "CloseMessageBox");
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 1.0);
    EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "end CloseMessageBox"), 1);
}

TEST(Animator, LoopingClipRaisesItsEventsAndEndEveryLoop) {
    Rig rig;
    auto& a = *rig.animator;
    a.Step(2.5);
    // Normalized time keeps counting whole loops. Tick is due at 0, 1 and 2 s and the end of the
    // loop at 1 and 2 s, so one long step raises five entries in time order.
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 2.5);
    EXPECT_EQ(rig.journal, (Journal{"event Tick", "end Idle", "event Tick", "end Idle", "event Tick"}));
}

TEST(Animator, BoolsDriveTransitionsFromAnyState) {
    Rig rig;
    auto& a = *rig.animator;
    int entries = 0;
    // The comparison adds 1 for Walk and 0 for other states.
    a.stateEntered.Subscribe([&](const std::string& s) { entries += s == "Walk"; });
    a.SetBool("moving", true);
    a.Step(0.1);
    EXPECT_EQ(a.currentState(), "Walk");
    // Walk lasts 0.4 s, so this step runs through several loops while the condition still holds.
    // Re-entering on each check would raise the count above 1.
    a.Step(1.0);
    EXPECT_EQ(entries, 1) << "a transition from any state does not re-enter the state it is in";
    EXPECT_TRUE(a.GetBool("moving"));
    a.SetBool("moving", false);
    a.Step(0.1);
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST(Animator, HandlerThatPlaysAnotherStateEndsTheStep) {
    Rig rig;
    auto& a = *rig.animator;
    // Peak comes at 0.15 s of a 1 s step. Playing another state there drops the remaining 0.85 s,
    // so the new clip stands at 0 and Close is not raised.
    a.OnEvent("Peak", [&] { a.Play("CloseMessageBox"); });
    a.SetTrigger("Pop");
    a.Step(1.0);
    EXPECT_EQ(a.currentState(), "CloseMessageBox");
    EXPECT_EQ(a.time(), 0.0);
    EXPECT_EQ(rig.journal, Journal{"event Peak"}) << "Pop never reached its end";

    // A handler that swaps the description (freeing the old one) leaves the other
    // handlers of the same event a sound state name.
    Rig swap;
    auto& b = *swap.animator;
    std::string seen;
    // This handler is subscribed first, so the controller is already replaced when the next one
    // receives the name of the state that ended.
    b.clipEnded.Subscribe([&](const std::string&) {
        b.SetController(std::make_shared<const AnimatorDescription>(
            std::move(*AnimatorDescription::Parse("state Other length=1").description)));
    });
    b.clipEnded.Subscribe([&](const std::string& state) { seen = state; });
    b.SetTrigger("Pop");
    b.Step(1.0);
    EXPECT_EQ(seen, "Pop");
    EXPECT_EQ(b.currentState(), "Other");
    // Pop ended at 0.3 s, and the other 0.7 s of the step does not run on into the new
    // controller's state.
    EXPECT_EQ(b.time(), 0.0);
}

TEST(Animator, EnablingStartsOverUnlessPlayedWhileDisabled) {
    Rig rig;
    auto& a = *rig.animator;
    auto& object = a.gameObject();
    a.Play("Walk");
    a.SetTrigger("Pop");
    // Going inactive and active again discards both the state being played and the pending
    // trigger, with no step in between.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.IsTriggerSet("Pop"));

    object.SetActive(false);
    // Play on an inactive object is kept and wins over the restart. The last argument is a
    // fraction of the clip: 0.5 of Pop's 0.3 s is 0.15 s.
    a.Play("Pop", 0, 0.5);
    object.SetActive(true);
    EXPECT_EQ(a.currentState(), "Pop");
    EXPECT_DOUBLE_EQ(a.time(), 0.15);
}

TEST(Animator, FollowsTheClockItIsSetTo) {
    struct Case {
        const char* name;
        UpdateMode mode;
        double timeScale;
        double speed;
        bool enabled;
        double expected;  // seconds into Idle after 30 frames of 1/60 s
    };
    // Scaled time is 0.5 s times the time scale times the speed: a scale of 0.5 gives 0.25 s, and
    // a speed of 2 gives 1 s, which wraps to 0 in the one-second Idle.
    const Case cases[] = {
        {"game time", UpdateMode::Scaled, 1.0, 1.0, true, 0.5},
        {"half game time", UpdateMode::Scaled, 0.5, 1.0, true, 0.25},
        {"double speed", UpdateMode::Scaled, 1.0, 2.0, true, 0.0},  // exactly one loop of Idle
        {"stopped game time", UpdateMode::Scaled, 0.0, 1.0, true, 0.0},
        {"unscaled under stopped game time", UpdateMode::Unscaled, 0.0, 1.0, true, 0.5},
        {"manual", UpdateMode::Manual, 1.0, 1.0, true, 0.0},
        {"disabled", UpdateMode::Scaled, 1.0, 1.0, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.mode);
        rig.t.engine->set_timeScale(c.timeScale);
        rig.animator->set_speed(c.speed);
        rig.animator->set_enabled(c.enabled);
        rig.t.Step(30);
        EXPECT_NEAR(rig.animator->time(), c.expected, 1e-9);
    }
}

TEST(Animator, UnknownStateIsLoggedAndChangesNothing) {
    Rig rig;
    rig.animator->Play("Walk");
    // The failed Play must leave Walk running rather than fall back to the entry state.
    rig.animator->Play("Run");
    EXPECT_EQ(rig.animator->currentState(), "Walk");
    EXPECT_TRUE(rig.t.engine->log().Contains("no state 'Run'"));

    // An animator without a controller accepts Play and Step, and reports an empty state name.
    auto& bare = rig.t.scene().CreateObject("bare").AddComponent<Animator>();
    bare.Play("Idle");
    bare.Step(1.0);
    EXPECT_FALSE(bare.hasController());
    EXPECT_EQ(bare.currentState(), "");
}
