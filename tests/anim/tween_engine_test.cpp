/*
 * Runs tweens inside a stepped engine to check how they are tied to it: one manager for an engine,
 * time that follows or ignores the game clock, and tweens that end with the component they
 * animate. Probe supplies the animated value and counts writes to it. A step is 1/60 s, so the
 * frame counts below convert directly to tween time.
 */
#include "AnimSupport.hpp"

#include "engine/TestEngine.hpp"
#include "engine/anim/TweenDriver.hpp"

#include <gtest/gtest.h>

using namespace engine::anim;
using enginetest::TestEngine;

namespace {

// A component with one animated value; tweens reach it through a raw pointer, so a tween
// that outlived it would be a use after free (the sanitizer run catches that).
class Probe : public engine::Component {
public:
    double value = 0.0;
    int writes = 0;
    // Getter and setter both capture this, so the returned property is valid only as long as the
    // probe lives.
    Property<double> property() {
        return {[this] { return value; }, [this](double v) {
                    value = v;
                    ++writes;
                }};
    }
};

}  // namespace

TEST(TweenEngine, OneManagerPerEngineSteppedInTheAnimationPhase) {
    TestEngine t;
    auto& tweens = Tweens(*t.engine);
    EXPECT_EQ(&tweens, &Tweens(*t.engine));
    auto& probe = t.scene().CreateObject("o").AddComponent<Probe>();
    tweens.To<double>(probe, probe.property(), 1.0, 1.0)->SetEase(Ease::Linear);
    t.Step(30);
    EXPECT_NEAR(probe.value, 0.5, 1e-9);
    t.engine->LoadScene("next", nullptr);
    EXPECT_EQ(&tweens, &Tweens(*t.engine)) << "scene loads keep the manager";

    // Both engines are alive at once, so two managers cannot share an address by reuse of memory.
    TestEngine other;
    EXPECT_NE(&tweens, &Tweens(*other.engine));
}

TEST(TweenEngine, DestroyedTargetStopsItsTweensWithoutCallbacks) {
    TestEngine t;
    auto& tweens = Tweens(*t.engine);
    auto& object = t.scene().CreateObject("dialog");
    auto& probe = object.AddComponent<Probe>();
    int callbacks = 0;
    tweens.To<double>(probe, probe.property(), 1.0, 1.0)
        ->OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    // A sequence without a target of its own follows the target of its first tween.
    auto sequence = tweens.CreateSequence();
    sequence->Append(*tweens.To<double>(probe, probe.property(), 2.0, 0.5))
        .AppendCallback([&] { ++callbacks; });
    // Ten frames are about 0.17 s, short of both the 1 s tween and the 0.5 s one, so no callback
    // is due yet. The writes prove that the tweens really ran before their target went.
    t.Step(10);
    ASSERT_GT(probe.writes, 0);
    const TweenTarget target(probe);  // an identity that outlives the probe

    t.engine->Destroy(object);
    t.Step();  // destroyed at the end of this frame
    EXPECT_TRUE(tweens.activeCount() > 0) << "alive until it is really destroyed";
    // Two seconds would be enough for both to complete, so a tween that wrongly lived on would
    // show up in callbacks.
    t.Step(120);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tweens.IsTweening(target));
}

TEST(TweenEngine, UnscaledTweensRunWhileGameTimeStands) {
    enum class Freeze { TimeScaleZero, ApplicationPaused };
    for (auto freeze : {Freeze::TimeScaleZero, Freeze::ApplicationPaused}) {
        SCOPED_TRACE(freeze == Freeze::TimeScaleZero ? "time scale 0" : "paused");
        TestEngine t;
        if (freeze == Freeze::TimeScaleZero)
            t.engine->set_timeScale(0.0);
        else
            t.engine->SetPaused(true);
        auto& tweens = Tweens(*t.engine);
        auto& scaled = t.scene().CreateObject("a").AddComponent<Probe>();
        auto& unscaled = t.scene().CreateObject("b").AddComponent<Probe>();
        tweens.To<double>(scaled, scaled.property(), 1.0, 0.2);
        tweens.To<double>(unscaled, unscaled.property(), 1.0, 0.2)->SetUnscaled(true);
        t.Step(12);  // 0.2 s
        // The one tween still active is the scaled one, which has not moved; the unscaled one has
        // finished and left the manager.
        EXPECT_EQ(scaled.value, 0.0);
        EXPECT_EQ(unscaled.value, 1.0);
        EXPECT_EQ(tweens.activeCount(), 1u);
    }
}

TEST(TweenEngine, PausedTweenStillEndsWithItsTarget) {
    TestEngine t;
    auto& tweens = Tweens(*t.engine);
    auto& object = t.scene().CreateObject("o");
    auto& probe = object.AddComponent<Probe>();
    auto tween = tweens.To<double>(probe, probe.property(), 1.0, 1.0);
    tween->Pause();
    t.engine->Destroy(object);
    // The first frame ends with the object destroyed, and the second lets the manager notice.
    // Being paused must not exempt a tween from that look at its target.
    t.Step(2);
    EXPECT_FALSE(tween->IsActive());
}
