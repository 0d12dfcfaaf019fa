/*
 * Checks tweens and sequences on a bare manager, with time fed in by hand. Tests create a tween on
 * a Cell, which holds the value and counts writes, configure it before the first step, then step
 * and compare value, callbacks and active state. Step gets the same amount for both of its
 * arguments throughout. Intermediate values are mostly compared with a tolerance, but end values
 * exactly, because a tween must land on its target whatever the rounding of the frame times.
 */
#include "AnimSupport.hpp"

#include "engine/Log.hpp"
#include "engine/anim/TweenManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine::anim;
using animtest::Cell;
using animtest::Colour;
using animtest::Vec2;
using animtest::Vec3;
using Journal = std::vector<std::string>;

namespace {

// Steps until nothing runs any more (or the frame cap), returning the frames it took.
int RunOut(TweenManager& m, double dt, int cap = 100000) {
    int frames = 0;
    // The cap keeps an endless tween from hanging the test; the result then equals the cap.
    while (m.activeCount() > 0 && frames < cap) {
        m.Step(dt, dt);
        ++frames;
    }
    return frames;
}

void StepBy(TweenManager& m, const std::vector<double>& cuts) {
    for (double dt : cuts) m.Step(dt, dt);
}

}  // namespace

TEST(Tween, ReachesTheSameEndAtAnyFrameRate) {
    for (double fps : {7.0, 13.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        TweenManager m;
        Cell<double> value{2.0};
        Cell<Vec3> scale{{1, 1, 1}};
        int completes = 0;
        m.To<double>({}, value.property(), 12.0, 1.0)->SetEase(Ease::InOutSine).OnComplete([&] { ++completes; });
        // The single factor 0.8 applies to all three components. OutBack overshoots on the way,
        // yet the end must still be exact.
        m.Scale<Vec3>({}, scale.property(), 0.8, 1.0)->SetEase(Ease::OutBack);

        const int frames = RunOut(m, 1.0 / fps);
        // Adding 1/7 seven times may not give exactly 1.0 in floating point, so the tween has to
        // end despite a tiny shortfall, or an eighth frame would be needed.
        EXPECT_EQ(frames, static_cast<int>(std::lround(fps))) << "7 x 1/7 s is one second, not a frame more";
        EXPECT_EQ(value.value, 12.0);  // exactly
        EXPECT_EQ(scale.value, (Vec3{0.8f, 0.8f, 0.8f}));
        EXPECT_EQ(completes, 1);
    }
}

// One sequence, sampled at the same total time after different cuts of that time into
// frames: every cut shows the same state and has run the same callbacks.
TEST(Sequence, StateDependsOnlyOnTotalTimeNotOnFrames) {
    struct Cut {
        const char* name;
        std::vector<double> toSample;  // sums to 0.65
    };
    const std::vector<Cut> cuts = {
        {"one step", {0.65}},
        {"20 fps", std::vector<double>(13, 0.05)},
        {"uneven", {0.1, 0.2, 0.35}},
        {"7 fps and a rest", {1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 0.65 - 4.0 / 7}},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        TweenManager m;
        Cell<double> a, b, c, d;
        Journal journal;
        auto s = m.CreateSequence();
        // The timeline in seconds: a runs 0 to 0.3, b 0.3 to 0.8, and c joins at the start of b
        // and ends at 0.55. The interval fills 0.8 to 1.0, where "end" fires. The inserted d runs
        // 0.1 to 0.2 and "mid" fires at 0.6, neither of them moving the end of the sequence.
        s->Append(m.To<double>({}, a.property(), 1.0, 0.3)->SetEase(Ease::Linear))
            .Append(m.To<double>({}, b.property(), 2.0, 0.5)->SetEase(Ease::OutQuad))
            .Join(m.To<double>({}, c.property(), -1.0, 0.25)->SetEase(Ease::InQuad))
            .AppendInterval(0.2)
            .AppendCallback([&] { journal.push_back("end"); })
            .Insert(0.1, m.To<double>({}, d.property(), 5.0, 0.1)->SetEase(Ease::Linear))
            .InsertCallback(0.6, [&] { journal.push_back("mid"); });
        bool completed = false;
        s->OnComplete([&] { completed = true; });
        EXPECT_DOUBLE_EQ(s->duration(), 1.0);

        // At 0.65 b has done 0.35 / 0.5 = 0.7 of its way, and OutQuad gives 1 - 0.3 x 0.3 = 0.91
        // of 2.0. A single step must also run a, c and d to their ends in passing.
        StepBy(m, cut.toSample);
        EXPECT_EQ(a.value, 1.0);
        EXPECT_EQ(d.value, 5.0);
        EXPECT_EQ(c.value, -1.0) << "the joined tween ended at 0.55";
        EXPECT_NEAR(b.value, 2.0 * (1 - 0.3 * 0.3), 1e-9) << "0.35 s into the half-second tween";
        EXPECT_EQ(journal, Journal{"mid"});
        EXPECT_FALSE(completed);

        StepBy(m, {0.2, 0.15});
        EXPECT_EQ(b.value, 2.0);
        EXPECT_EQ(journal, (Journal{"mid", "end"}));
        EXPECT_TRUE(completed);
        EXPECT_EQ(m.activeCount(), 0u);
    }
}

TEST(Ease, KeyPoints) {
    using std::numbers::pi;
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // The expected numbers follow from the curves: InOutQuad at 0.25 is 2 x 0.0625 = 0.125 and at
    // 0.75 mirrors that as 1 - 0.125. OutBack at 0.5 comes to about 1.088 and InBack to about
    // -0.088, so results may leave the range 0 to 1 between the ends.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InSine, 0.5, 1 - std::cos(pi / 4)},
        {Ease::OutSine, 0.5, std::sin(pi / 4)},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InOutSine, 0.25, (1 - std::cos(pi / 4)) / 2},
        {Ease::OutBack, 0.5, 1 - 2.70158 * 0.125 + 1.70158 * 0.25},  // above 1: the overshoot
        {Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},       // below 0
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCirc, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-12);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6), 1.0);
    // Walks the enum by number up to InOutBounce, so an ease placed after that one would not be
    // covered. Times outside 0 to 1 are clamped, which gives exact end values even for the
    // overshooting curves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0), 0.0);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0), 1.0);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), -0.5), 0.0);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5), 1.0);
    }
}

TEST(Tween, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        Ease ease;
        double at;
        double expected;
    };
    // A loop lasts one second, so the whole part of the time is the loop index and the fraction
    // the place in it. Under Yoyo an odd index runs backwards: 1001.25 is a quarter into loop
    // 1001, giving 0.75. Going back retraces the same curve: OutQuad at 1.25 is its value at 0.75,
    // which is 0.9375, not 1 minus its value at 0.25, which is 0.5625.
    const Case cases[] = {
        {3, LoopType::Yoyo, Ease::Linear, 0.5, 0.5},
        {3, LoopType::Yoyo, Ease::Linear, 1.25, 0.75},  // on the way back
        {3, LoopType::Yoyo, Ease::Linear, 2.25, 0.25},
        {3, LoopType::Yoyo, Ease::Linear, 3.0, 1.0},  // an odd count ends at the end
        {2, LoopType::Yoyo, Ease::Linear, 2.0, 0.0},  // an even count ends at the start
        {2, LoopType::Yoyo, Ease::OutQuad, 1.25, 1 - 0.25 * 0.25},  // the eased curve, mirrored
        {2, LoopType::Restart, Ease::Linear, 1.25, 0.25},
        {2, LoopType::Restart, Ease::Linear, 2.0, 1.0},
        {-1, LoopType::Yoyo, Ease::Linear, 1000.25, 0.25},
        {-1, LoopType::Yoyo, Ease::Linear, 1001.25, 0.75},
        {-1, LoopType::Restart, Ease::Linear, 777.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart") << " at "
                                        << c.at);
        // Frames and one big step (crossing many loops at once) agree.
        for (bool oneStep : {false, true}) {
            TweenManager m;
            Cell<double> v;
            int steps = 0;
            auto tween = m.To<double>({}, v.property(), 1.0, 1.0);
            tween->SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
            if (oneStep) {
                m.Step(c.at, c.at);
            } else {
                // Up to 20025 frames of 0.05 s add up here, so this also checks that rounding does
                // not build up beyond the tolerance.
                const int frames = static_cast<int>(std::lround(c.at * 20));
                for (int i = 0; i < frames; ++i) m.Step(0.05, 0.05);
            }
            EXPECT_NEAR(v.value, c.expected, 1e-6);
            // A count of -1 means endless, so such a tween stays active however late the time.
            const bool ends = c.loops > 0 && c.at >= c.loops;
            EXPECT_EQ(tween->IsActive(), !ends);
            // The last loop counts too: three loops give 2 calls at 2.25 and 3 at 3.0, also when
            // one big step crosses them together.
            EXPECT_EQ(steps, static_cast<int>(std::floor(c.at + 1e-9))) << "one step-complete per loop passed";
            if (ends) {
                EXPECT_EQ(v.value, c.expected) << "exact at the end";
            }
        }
    }
}

TEST(Tween, DelayThenReadsItsStartWhenItBegins) {
    TweenManager m;
    Cell<double> v{1.0};
    int starts = 0;
    m.To<double>({}, v.property(), 3.0, 1.0)->SetDelay(0.5).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    m.Step(0.25, 0.25);
    EXPECT_EQ(v.writes, 0) << "nothing happens during the delay";
    v.value = 2.0;  // changed by someone else meanwhile
    // This step crosses the end of the delay: 0.25 s finish the delay and the other 0.25 s already
    // move the value from 2.0 a quarter of the way to 3.0.
    m.Step(0.5, 0.5);
    EXPECT_DOUBLE_EQ(v.value, 2.25) << "starts from the value when the delay ended";
    m.Step(1.0, 1.0);
    EXPECT_EQ(v.value, 3.0);
    EXPECT_EQ(starts, 1);

    // From gives the start explicitly; without a getter that is the only start there is.
    Cell<double> w{7.0};
    // With no getter the tween cannot read the 7.0 in the cell; it runs from 0 to 10 and stands at
    // 5 halfway.
    engine::anim::Property<double> writeOnly{nullptr, w.property().set};
    m.To<double>({}, writeOnly, 10.0, 1.0)->From(0.0).SetEase(Ease::Linear);
    m.Step(0.5, 0.5);
    EXPECT_DOUBLE_EQ(w.value, 5.0);
}

TEST(Tween, PathByLength) {
    struct Case {
        bool closed;
        std::vector<Vec2> points;
        double at;
        Vec2 expected;
    };
    const std::vector<Vec2> corner = {{3, 0}, {3, 4}};
    const std::vector<Vec2> repeated = {{3, 0}, {3, 0}, {3, 4}};  // a zero-length segment
    // The path starts at the cell's own value, the origin, which is not among the points. The open
    // corner is 3 + 4 = 7 units long and closing it adds 5. After 10 units on the closed one, 3 of
    // those 5 are done: (3, 4) less three fifths of itself is (1.2, 1.6). The repeated point adds
    // no length and must not upset the division by segment length.
    const Case cases[] = {
        {false, corner, 1.5, {1.5f, 0}},   // 7 units in 7 s: one unit a second
        {false, corner, 5.0, {3, 2}},
        {false, corner, 7.0, {3, 4}},
        {false, repeated, 5.0, {3, 2}},
        {true, corner, 10.0, {1.2f, 1.6f}},  // 12 units: 3 back along the diagonal of 5
        {true, corner, 12.0, {0, 0}},        // back where it began
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.closed ? "closed" : "open") << " at " << c.at);
        TweenManager m;
        Cell<Vec2> p;
        const double duration = c.closed ? 12.0 : 7.0;
        auto path = m.Path<Vec2>({}, p.property(), c.points, duration, c.closed);
        path->SetEase(Ease::Linear);
        for (int i = 0; i < static_cast<int>(std::lround(c.at * 10)); ++i) m.Step(0.1, 0.1);
        EXPECT_NEAR(p.value.x, c.expected.x, 1e-5);
        EXPECT_NEAR(p.value.y, c.expected.y, 1e-5);
        if (c.at >= duration) {
            EXPECT_EQ(p.value, c.expected) << "exact at the end";
        }
    }
}

TEST(Tween, KillWithOrWithoutCompleting) {
    struct Case {
        const char* name;
        bool kill;
        bool complete;
        double value;
        Journal journal;
    };
    // Killing leaves the value where it is, while killing with completion first jumps to the end.
    // Complete comes before kill, and a tween that runs out by itself reports both as well.
    const Case cases[] = {
        {"kill", true, false, 0.5, {"kill"}},
        {"kill completing", true, true, 1.0, {"complete", "kill"}},
        {"runs out", false, false, 1.0, {"complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager m;
        Cell<double> v;
        Journal journal;
        auto tween = m.To<double>({}, v.property(), 1.0, 1.0);
        tween->SetEase(Ease::Linear)
            .OnComplete([&] { journal.push_back("complete"); })
            .OnKill([&] { journal.push_back("kill"); });
        m.Step(0.5, 0.5);
        if (c.kill) tween->Kill(c.complete);
        m.Step(1.0, 1.0);
        tween->Kill(true);  // a second end does nothing
        EXPECT_DOUBLE_EQ(v.value, c.value);
        EXPECT_EQ(journal, c.journal);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(m.activeCount(), 0u);
    }
}

TEST(Tween, KillByTargetReachesOnlyThatTarget) {
    TweenManager m;
    int idA = 0, idB = 0;
    // The address alone identifies a target; the integers are never read.
    const TweenTarget a(&idA, nullptr), b(&idB, nullptr);
    Cell<double> va, va2, vb;
    Journal journal;
    m.To<double>(a, va.property(), 1.0, 1.0)->OnKill([&] { journal.push_back("a1"); });
    m.To<double>(a, va2.property(), 1.0, 1.0)->OnComplete([&] { journal.push_back("a2 complete"); });
    m.To<double>(b, vb.property(), 1.0, 1.0)->OnKill([&] { journal.push_back("b"); });
    m.Step(0.25, 0.25);
    EXPECT_TRUE(m.IsTweening(a));

    // Both tweens of a are completed and counted, in the order they were created. Each has just
    // one callback set, so the journal shows one entry for each.
    EXPECT_EQ(m.Kill(a, true), 2u);
    EXPECT_EQ(va.value, 1.0);
    EXPECT_EQ(va2.value, 1.0);
    EXPECT_FALSE(m.IsTweening(a));
    EXPECT_TRUE(m.IsTweening(b));
    EXPECT_EQ(journal, (Journal{"a1", "a2 complete"}));
    EXPECT_EQ(m.Kill(a), 0u);

    const double before = vb.value;
    EXPECT_EQ(m.KillAll(), 1u);
    m.Step(0.5, 0.5);
    EXPECT_EQ(vb.value, before) << "killed without completing: it stays where it was";
    EXPECT_EQ(journal.back(), "b");
}

TEST(Tween, CallbacksMayEndTheirOwnTween) {
    TweenManager m;
    Cell<double> v;
    int kills = 0;
    std::shared_ptr<Tween> self;
    self = m.To<double>({}, v.property(), 1.0, 1.0);
    self->SetEase(Ease::Linear)
        .OnUpdate([&] {
            if (v.value >= 0.5) self->Kill();
        })
        .OnKill([&] { ++kills; });
    RunOut(m, 0.1);
    EXPECT_NEAR(v.value, 0.5, 1e-9);
    EXPECT_EQ(kills, 1);

    // A sequence killed from one of its own callbacks stops there.
    Cell<double> w;
    auto s = m.CreateSequence();
    // Captured by reference, so the callback does not own the sequence that holds it. Both the
    // callback and the tween sit at time zero, and the kill must prevent even the first write of
    // the tween.
    s->AppendCallback([&] { s->Kill(); })
        .Append(m.To<double>({}, w.property(), 1.0, 1.0));
    RunOut(m, 0.1);
    EXPECT_EQ(w.writes, 0);
    EXPECT_FALSE(s->IsActive());
}

TEST(Tween, EndlessKilledCompletingFinishesItsLoop) {
    TweenManager m;
    Cell<double> v;
    bool completed = false;
    auto tween = m.To<double>({}, v.property(), 1.0, 1.0);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    m.Step(3.25, 3.25);  // the fourth loop, on its way back
    EXPECT_NEAR(v.value, 0.75, 1e-9);
    // With no last loop to jump to, completing ends the loop in progress. That is loop index 3,
    // which runs backwards.
    tween->Complete();
    EXPECT_EQ(v.value, 0.0) << "the end of a backward loop is the start value";
    EXPECT_TRUE(completed);
}

TEST(Sequence, YoyoPlaysBackwardsAndCallbacksFireBothWays) {
    TweenManager m;
    Cell<double> a, b;
    Journal journal;
    auto s = m.CreateSequence();
    s->Append(m.To<double>({}, a.property(), 1.0, 0.5)->SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("x"); })
        .Append(m.To<double>({}, b.property(), 1.0, 0.5)->SetEase(Ease::Linear));
    s->SetLoops(2, LoopType::Yoyo);

    // One pass takes 1.0 s with the callback at 0.5. At 0.75 the callback has been passed once and
    // b is halfway.
    m.Step(0.75, 0.75);
    EXPECT_EQ(a.value, 1.0);
    EXPECT_DOUBLE_EQ(b.value, 0.5);
    EXPECT_EQ(journal, Journal{"x"});
    // Total time 1.25 lies past the turn at 1.0. The sequence went up to its end and came back to
    // 0.75 without crossing 0.5, so the callback stays quiet.
    m.Step(0.5, 0.5);  // sequence time 0.75 again, going back
    EXPECT_DOUBLE_EQ(b.value, 0.5);
    EXPECT_EQ(journal, Journal{"x"});
    // Total time 1.6 is sequence time 0.4: crossing 0.5 backwards fires the callback again, puts b
    // back at its start and leaves a at 0.4 / 0.5 = 0.8.
    m.Step(0.35, 0.35);  // 0.4
    EXPECT_EQ(b.value, 0.0);
    EXPECT_DOUBLE_EQ(a.value, 0.8);
    EXPECT_EQ(journal, (Journal{"x", "x"}));
    m.Step(1.0, 1.0);
    EXPECT_EQ(a.value, 0.0);
    EXPECT_FALSE(s->IsActive());
}

TEST(Sequence, RestartLoopRewindsItsTweens) {
    TweenManager m;
    Cell<double> a, b;
    auto s = m.CreateSequence();
    s->Append(m.To<double>({}, a.property(), 1.0, 0.5)->SetEase(Ease::Linear))
        .Append(m.To<double>({}, b.property(), 1.0, 0.5)->SetEase(Ease::Linear));
    s->SetLoops(2);
    // One step crosses the end of the first loop and goes 0.2 s into the second, so a stands at
    // 0.2 / 0.5 = 0.4. b had reached 1.0 in the first loop and has to be rewound although its turn
    // has not come again.
    m.Step(1.2, 1.2);
    EXPECT_DOUBLE_EQ(a.value, 0.4);
    EXPECT_EQ(b.value, 0.0) << "the second tween went back to its start";
    m.Step(0.8, 0.8);
    EXPECT_EQ(a.value, 1.0);
    EXPECT_EQ(b.value, 1.0);
}

TEST(Sequence, RejectsWhatItCannotHold) {
    TweenManager m;
    Cell<double> v;
    // The cast to the base type lets one factory serve Append, Join and Insert. Every call makes a
    // fresh tween that has not begun and belongs to no sequence.
    auto make = [&] { return std::static_pointer_cast<Tween>(m.To<double>({}, v.property(), 1.0, 1.0)); };
    struct Case {
        const char* name;
        std::function<void()> add;
    };
    // What is refused comes down to three rules: a child must exist, be unstarted and have no
    // other parent; a sequence is fixed once it has begun; and no sequence may contain itself,
    // directly or through another.
    const Case cases[] = {
        {"null", [&] { m.CreateSequence()->Append(nullptr); }},
        {"itself", [&] { auto s = m.CreateSequence(); s->Append(s); }},
        {"in another sequence", [&] {
             auto t = make();
             m.CreateSequence()->Append(t);
             m.CreateSequence()->Join(t);
         }},
        {"a tween that has begun", [&] {
             auto t = make();
             m.Step(0.1, 0.1);
             m.CreateSequence()->Append(t);
         }},
        {"a tween that has ended", [&] {
             auto t = make();
             t->Kill();
             m.CreateSequence()->Insert(0.5, t);
         }},
        {"into a sequence that has begun", [&] {
             auto s = m.CreateSequence();
             s->AppendInterval(1.0);
             m.Step(0.1, 0.1);
             s->Append(make());
         }},
        {"a sequence that holds this one", [&] {
             auto outer = m.CreateSequence();
             auto inner = m.CreateSequence();
             // This first nesting is allowed. The one after it would close a ring in which each
             // sequence holds the other.
             outer->Append(inner);
             inner->Append(outer);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.add(), std::invalid_argument);
    }
}

TEST(Sequence, OwnsItsTweens) {
    TweenManager m;
    Cell<double> v;
    auto tween = m.To<double>({}, v.property(), 1.0, 1.0);
    tween->SetEase(Ease::Linear).SetLoops(-1);
    auto s = m.CreateSequence();
    s->Append(*tween).AppendInterval(0.5);
    // The duration is 1.0 for one pass plus the 0.5 interval; an endless child would otherwise
    // leave the interval without a start.
    EXPECT_DOUBLE_EQ(s->duration(), 1.5) << "an endless tween plays once inside a sequence";
    EXPECT_EQ(m.activeCount(), 1u) << "only the sequence is stepped";
    // Has no effect, since the sequence decides about its children. The step below still moves the
    // value, and killing the sequence takes the child with it.
    tween->Kill();
    EXPECT_TRUE(tween->IsActive()) << "a nested tween is killed with its sequence only";
    m.Step(0.5, 0.5);
    EXPECT_DOUBLE_EQ(v.value, 0.5);
    s->Kill();
    EXPECT_FALSE(tween->IsActive());
}

TEST(Tween, PauseHoldsItWherePlayResumes) {
    TweenManager m;
    Cell<double> v;
    auto tween = m.To<double>({}, v.property(), 1.0, 1.0);
    tween->SetEase(Ease::Linear);
    m.Step(0.25, 0.25);
    tween->Pause();
    m.Step(5.0, 5.0);
    EXPECT_DOUBLE_EQ(v.value, 0.25);
    // Paused and ended are different states: a paused tween does not play but stays active, so the
    // manager keeps it for Play.
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    tween->Play();
    m.Step(0.5, 0.5);
    EXPECT_DOUBLE_EQ(v.value, 0.75);
}

TEST(Tween, DelayedCallRunsOnceAfterItsDelay) {
    TweenManager m;
    int calls = 0;
    // The returned handle is not kept; the manager alone holds the call until it is due.
    m.DelayedCall(0.5, [&] { ++calls; });
    for (int i = 0; i < 4; ++i) m.Step(0.1, 0.1);
    EXPECT_EQ(calls, 0);
    m.Step(0.1, 0.1);
    EXPECT_EQ(calls, 1) << "five frames of 0.1 s make the half second";
    m.Step(1.0, 1.0);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, FadeTouchesOnlyAlphaAndFillStaysInRange) {
    TweenManager m;
    Cell<Colour> colour{{0.2f, 0.4f, 0.6f, 1.0f}};
    m.Fade<Colour>({}, colour.property(), 0.0, 1.0)->SetEase(Ease::Linear);
    m.Step(0.5, 0.5);
    // The fade reads the whole colour again at each step and replaces just its alpha. Had it
    // stored the start colour, the next step would write the old red back.
    colour.value.r = 0.9f;  // someone recolours it meanwhile: the fade keeps that
    m.Step(0.5, 0.5);
    EXPECT_EQ(colour.value, (Colour{0.9f, 0.4f, 0.6f, 0.0f}));

    Cell<float> fill{0.5f};
    // The target of 3.0 lies beyond what a fill can be, so the value ends at 1.0.
    m.FillAmount<float>({}, fill.property(), 3.0f, 1.0);
    RunOut(m, 0.1);
    EXPECT_EQ(fill.value, 1.0f);
}

TEST(Tween, ShakeReturnsToWhereItWasAndRepeatsWithTheSameSeed) {
    auto run = [](std::uint32_t seed) {
        TweenManager m;
        // The seed is set before the shake is made, and each run has its own manager, so no random
        // state carries over from one run to the next.
        m.set_seed(seed);
        Cell<Vec3> p{{10, 20, 5}};
        std::vector<Vec3> seen;
        auto shake = m.Shake<Vec3>({}, p.property(), 0.1, 1.0, 10, 90.0, true);
        shake->OnUpdate([&] { seen.push_back(p.value); });
        RunOut(m, 1.0 / 60);
        EXPECT_EQ(p.value, (Vec3{10, 20, 5})) << "exactly back at the start";
        for (const auto& v : seen) {
            // The small allowance covers the rounding of float coordinates.
            EXPECT_LE(std::hypot(v.x - 10.0, v.y - 20.0), 1.0 + 1e-5) << "never further than the strength";
            EXPECT_EQ(v.z, 5.0f) << "a shake in the plane";
        }
        return seen;
    };
    // Frames are the same in all three runs, so the recorded positions can be compared exactly and
    // differ by the seed alone.
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST(Tween, FailuresAreLoggedAndContained) {
    // Declared before the manager that keeps a pointer to it, so it is destroyed after it.
    engine::EngineLog log;
    TweenManager m(&log);
    Cell<double> v;
    int kills = 0;
    m.To<double>({}, v.property(), 1.0, 0.2)->OnStart([] { throw std::runtime_error("start broke"); });
    // A setter that fails ends its tween, without callbacks.
    engine::anim::Property<double> broken{nullptr, [](double) { throw std::runtime_error("setter broke"); }};
    // From is needed because the property has no getter.
    m.To<double>({}, broken, 1.0, 0.2)->From(0.0).OnKill([&] { ++kills; });
    m.Step(0.1, 0.1);
    EXPECT_TRUE(log.Contains("start broke"));
    EXPECT_TRUE(log.Contains("setter broke"));
    // The tween with the failing setter is dropped in that same step, while the one whose callback
    // threw goes on to its end.
    EXPECT_EQ(m.activeCount(), 1u);
    RunOut(m, 0.1);
    EXPECT_EQ(v.value, 1.0) << "a failing callback does not stop the tween";
    EXPECT_EQ(kills, 0);
}
