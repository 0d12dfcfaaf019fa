// The press-animated button, the auto-repeating button and the stepper built on it.

#include "components_support.hpp"

#include "app/persistence_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Audios/AudioDatabase.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Components/CustomButton.hpp"
#include "Scripts/Presentation/Components/RapidButton.hpp"
#include "Scripts/Presentation/Components/Stepper.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ComponentsTest {
namespace {

using namespace Mafia::Presentation::Components;
using engine::ui::Vector3;
using Plugins::PersianSupport::PersianText;

// --- RapidButton ---------------------------------------------------------------------------

class RapidButtonScene : public UiScene {
protected:
    // Each repeat is stored as the time at which it fired, so tests can check both the number of
    // steps and their spacing. The closing step settles the scene before the first press.
    RapidButtonScene() {
        object = &PlaceHittable("Rapid", {100, 100}, {200, 100});
        button = &object->AddComponent<RapidButton>();
        button->onRapidClick.Subscribe([this] { fired.push_back(now()); });
        Step();
    }
    // Presses, holds for `seconds`, releases; returns the times of the steps since the press.
    std::vector<double> Hold(double seconds) {
        // Repeats from an earlier press must not count towards this hold.
        fired.clear();
        Press(*object);
        Step();
        // Read after the step that handles the press. The first repeat fires in that same step, so
        // its time since the press comes out as 0.
        const double pressedAt = now();
        Seconds(seconds);
        Release(*object);
        // The release is handled in this step; only then can the held state be checked.
        Step();
        EXPECT_FALSE(button->isHoldDown());
        std::vector<double> since;
        for (double at : fired) since.push_back(at - pressedAt);
        return since;
    }
    engine::GameObject* object = nullptr;
    RapidButton* button = nullptr;
    std::vector<double> fired;
};

TEST(RapidButtonCurve, EasesFromOneToFiveStepsASecond) {
    struct Case {
        double seconds, rate;
    };
    // The expected rates fit 1 + 4 * (3x² - 2x³) with x = seconds / 5. At 1 s, x is 0.2, giving
    // 0.12 - 0.016 = 0.104 and a rate of 1.416; at 2.5 s the bracket is 0.5 and the rate 3. Times
    // below 0 or beyond 5 s stay at the end values 1 and 5.
    for (const Case c : {Case{-1, 1}, Case{0, 1}, Case{1, 1.416}, Case{2.5, 3}, Case{5, 5}, Case{60, 5}})
        EXPECT_NEAR(DefaultRapidRate(c.seconds), c.rate, 1e-9) << "at " << c.seconds << " s";
}

TEST_F(RapidButtonScene, AShortHoldStepsAtThePressAndAfterOneSecond) {
    // A quick tap first: the hold that follows must begin its timing afresh instead of carrying on
    // from this press.
    Press(*object);
    Step();
    EXPECT_TRUE(button->isHoldDown());
    Release(*object);
    Step();
    const auto steps = Hold(1.5);
    // After the step at 1 s the rate is about 1.4 a second, so a third would be due near 1.7 s,
    // after the release.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NEAR(steps[0], 0.0, 1e-9);
    // Repeats can fire only on a frame, so the second may come up to one frame away from the exact
    // second.
    EXPECT_NEAR(steps[1], 1.0, enginetest::kFrame + 1e-6);
    Seconds(2);
    EXPECT_EQ(fired.size(), 2u) << "nothing more after the release";
}

TEST_F(RapidButtonScene, ALongHoldReachesFiveStepsASecond) {
    const auto steps = Hold(10);
    ASSERT_FALSE(steps.empty());
    int lastSecond = 0, firstSecond = 0;
    for (double at : steps) {
        if (at > 9.0) ++lastSecond;
        if (at < 1.0) ++firstSecond;
    }
    // Only the step at the press counts here, as the next one is due at 1 s.
    EXPECT_EQ(firstSecond, 1);
    // By the last second the rate has levelled off at 5; one step either way allows for where the
    // frames fall.
    EXPECT_GE(lastSecond, 4);
    EXPECT_LE(lastSecond, 6);
    // Two steps in one frame would carry the same time and a gap of 0. Half a frame tells that
    // apart from a true one-frame gap, with room for rounding.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_GT(steps[i] - steps[i - 1], enginetest::kFrame / 2) << "at most one step a frame";
}

TEST_F(RapidButtonScene, LeavingTheButtonOrHidingItStopsTheRepeat) {
    Press(*object);
    Step();
    // The pointer moves far off the button while still pressed, which must end the hold without a
    // release.
    MoveTo({900, 1800});
    Step();
    EXPECT_FALSE(button->isHoldDown());
    Seconds(3);
    EXPECT_EQ(fired.size(), 1u);
    // Lets the pointer go where it now is, away from the button, so that the next press is a new
    // one.
    events->QueuePointerUp(0, {900, 1800});
    Step();

    Press(*object);
    Step();
    // Switched off and on again with no step between and the pointer still down. Were the hold to
    // survive, three seconds would add more steps; the expected total of 2 is one for each press.
    object->SetActive(false);
    object->SetActive(true);
    Seconds(3);
    EXPECT_EQ(fired.size(), 2u) << "a hidden button's release never comes; it must not keep stepping";
}

TEST_F(RapidButtonScene, ANonInteractableButtonDoesNotStep) {
    button->set_interactable(false);
    // Not even the step at the press may fire.
    EXPECT_TRUE(Hold(2).empty());
    EXPECT_FALSE(button->isHoldDown());
}

// --- Stepper -------------------------------------------------------------------------------

class StepperScene : public UiScene {
protected:
    // The stepper is fully wired while its root is inactive. The listener is also added before
    // waking, so it hears the default value being assigned.
    StepperScene() {
        auto& root = Place("Stepper", {0, 0}, {600, 200});
        root.SetActive(false);  // woken by Wake, after a test has set its fields
        stepper = &root.AddComponent<Stepper>();
        stepper->_valueText = &root.CreateChild("Value").AddComponent<PersianText>();
        decrease = &PlaceHittable("Minus", {0, 0}, {100, 100}, &root);
        increase = &PlaceHittable("Plus", {400, 0}, {100, 100}, &root);
        stepper->_decreaseButton = &decrease->AddComponent<RapidButton>();
        stepper->_increaseButton = &increase->AddComponent<RapidButton>();
        stepper->onValueChange.Subscribe([this](int v) { changes.push_back(v); });
    }
    // Fields that the stepper reads on waking, such as the default value and the speed curve, must
    // be set before this call.
    void Wake() {
        stepper->gameObject().SetActive(true);
        Step();
    }
    Stepper* stepper = nullptr;
    engine::GameObject* decrease = nullptr;
    engine::GameObject* increase = nullptr;
    std::vector<int> changes;
};

TEST_F(StepperScene, KeepsWithinConstrainedBoundsAndRaisesOnlyOnChange) {
    Wake();
    struct Case {
        const char* what;
        bool constrainMin, constrainMax;
        int start, step;
        bool increase;
        int expected;
        bool raised;
    };
    // The bounds in force are 0 and 10. From 9 a step of 5 gives 14, cut to 10; from 3 it gives
    // -2, lifted to 0. At a bound the value stays as it was, so nothing is raised. With the flags
    // off, 14 and -3 stand.
    const Case cases[] = {
        {"up to the maximum", true, true, 9, 5, true, 10, true},
        {"at the maximum", true, true, 10, 5, true, 10, false},
        {"down to the minimum", true, true, 3, 5, false, 0, true},
        {"at the minimum", true, true, 0, 5, false, 0, false},
        {"past an unconstrained maximum", false, false, 9, 5, true, 14, true},
        {"below an unconstrained minimum", false, false, 2, 5, false, -3, true},
    };
    for (const auto& c : cases) {
        // The stepper is already awake here, so the flags and the step size must be read at each
        // change and not just once on waking.
        stepper->_constraintMinValue = c.constrainMin;
        stepper->_constraintMaxValue = c.constrainMax;
        stepper->_stepValue = c.step;
        stepper->SetValueSilently(c.start);
        // Overwrites what the silent set has just shown. If the text were written only on a
        // change, this word would remain in the two cases that start at a bound.
        stepper->_valueText->set_persianText("stale");
        changes.clear();
        if (c.increase)
            stepper->IncreaseValue();
        else
            stepper->DecreaseValue();
        EXPECT_EQ(stepper->intValue(), c.expected) << c.what;
        // Comparing whole lists checks the number of events as well as the value each carries.
        EXPECT_EQ(changes, c.raised ? std::vector<int>{c.expected} : std::vector<int>{}) << c.what;
        EXPECT_EQ(stepper->_valueText->persianText(), std::to_string(c.expected)) << c.what << ": the text is always rewritten";
    }
}

TEST_F(StepperScene, SilentSetClampsShowsAndTellsWhetherItChanged) {
    stepper->_constraintMaxValue = true;
    Wake();
    // 25 is cut to 10, which still differs from the earlier value, hence true. Setting 10 again
    // changes nothing and returns false, and neither call reaches the listener.
    EXPECT_TRUE(stepper->SetValueSilently(25));
    EXPECT_EQ(stepper->intValue(), 10);
    EXPECT_EQ(stepper->_valueText->persianText(), "10");
    EXPECT_FALSE(stepper->SetValueSilently(10));
    EXPECT_TRUE(changes.empty());
}

TEST_F(StepperScene, StartsAtItsDefaultAndItsHeldButtonsRepeat) {
    stepper->_defaultValue = 4;
    stepper->_constraintMinValue = stepper->_constraintMaxValue = true;
    Wake();
    EXPECT_EQ(stepper->intValue(), 4);
    EXPECT_EQ(stepper->_valueText->persianText(), "4");

    Press(*increase);
    Seconds(1.5);  // a step at the press, another after a second
    Release(*increase);
    Step();
    // From 4, the press gives 5 and the repeat after one second gives 6; the release comes before
    // a third step.
    EXPECT_EQ(stepper->intValue(), 6);

    Press(*decrease);
    Seconds(10);  // far more steps than room: stops at the minimum
    Release(*decrease);
    Step();
    // Six steps lead from 6 to 0. The hold goes on asking for more, but those change nothing, so 0
    // appears just once in the recorded changes.
    EXPECT_EQ(stepper->intValue(), 0);
    // The default is assigned through the setter, so a listener already there hears it.
    EXPECT_EQ(changes, (std::vector<int>{4, 5, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(StepperScene, GivesItsCurveToBothButtons) {
    // A constant rate of ten a second, set before waking so that it is there when the buttons get
    // their curve.
    stepper->_speedCurve = [](double) { return 10.0; };
    Wake();
    Press(*increase);
    Seconds(0.5);
    Release(*increase);
    Step();
    const int raised = stepper->intValue();
    // The press and a repeat every 0.1 s make about six steps in half a second; five leaves room
    // for frame timing. The default curve would give one.
    EXPECT_GE(raised, 5) << "ten steps a second from the start";
    Press(*decrease);
    Seconds(0.3);
    Release(*decrease);
    Step();
    // In 0.3 s the default curve would take a single step, so a drop of three or more can come
    // only from the given curve.
    EXPECT_LE(stepper->intValue(), raised - 3) << "the decrease button runs on the same curve";
}

// --- CustomButton --------------------------------------------------------------------------

constexpr const char* kClips = R"(
# name           channel      loop volume length
ClickAudioSFX    SoundEffect  0    1      0.2
Release          SoundEffect  0    1      0.2
Leave            SoundEffect  0    1      0.2
)";

class CustomButtonScene : public UiScene {
protected:
    // The button is set up while inactive and then enabled. Its press sound is left at the
    // default, so the clip table must contain "ClickAudioSFX" as well as the two names set here.
    // The player gets its database last, before any test presses the button.
    CustomButtonScene() {
        EXPECT_TRUE(database->Load(kClips).ok);
        auto& audio = t.scene().CreateObject("Audio");
        player = &audio.AddComponent<Mafia::Presentation::Audios::AudioPlayer>();
        player->musicAudioSource = &audio.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
        player->sfxAudioSource = &audio.CreateChild("Sfx").AddComponent<engine::audio::AudioSource>();
        player->narratorAudioSource = &audio.CreateChild("Narrator").AddComponent<engine::audio::AudioSource>();
        object = &PlaceHittable("Fancy", {100, 100}, {200, 100});
        object->SetActive(false);
        button = &object->AddComponent<CustomButton>();
        button->pointerUp = "Release";
        button->pointerExit = "Leave";
        object->SetActive(true);
        Step();
        player->InjectServices(database, settings);
    }
    // Gives the clip names of all one-shot sounds in the order played. The record is not cleared
    // within a test, so later checks also see the earlier sounds.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& r : engine::audio::AudioMixer::Of(*t.engine).recording()->RecordsOf(engine::audio::AudioRecord::Kind::OneShot))
            out.push_back(r.clip);
        return out;
    }
    float scale() const { return button->rectTransform().localScale().x; }

    // The order of these members matters: the storage is built from this directory's path and the
    // settings from the storage's repository. They are destroyed in reverse, so the directory
    // outlasts both.
    PersistenceTest::TemporaryDirectory temp;
    PersistenceTest::Storage storage{temp.path()};
    std::shared_ptr<Mafia::Services::Settings::SettingsService> settings =
        std::make_shared<Mafia::Services::Settings::SettingsService>(storage.repository);
    std::shared_ptr<Mafia::Presentation::Audios::AudioDatabase> database =
        std::make_shared<Mafia::Presentation::Audios::AudioDatabase>();
    Mafia::Presentation::Audios::AudioPlayer* player = nullptr;
    engine::GameObject* object = nullptr;
    CustomButton* button = nullptr;
};

TEST_F(CustomButtonScene, ShrinksWhilePressedOnRealTimeAndSoundsPressAndRelease) {
    t.engine->set_timeScale(0);  // a paused game: the press still animates
    Press(*object);
    Step();
    EXPECT_TRUE(button->pointerIsDown());
    EXPECT_TRUE(button->isAnimating());
    // Caught partway: 0.1 s after the press the scale has left 1. Another 0.2 s brings it to the
    // full 0.8.
    Seconds(0.1);
    EXPECT_LT(scale(), 1.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    EXPECT_FALSE(button->isAnimating()) << "the finished tween is let go";

    Release(*object);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickAudioSFX", "Release"}));
}

TEST_F(CustomButtonScene, LeavingSoundsTheExitAndComingBackShrinksSilently) {
    Press(*object);
    Seconds(0.3);
    // The pointer leaves without being released. The button grows back to its resting size and
    // plays the exit sound.
    MoveTo({900, 1800});
    Seconds(0.3);
    EXPECT_FALSE(button->pointerIsDown());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Still the same press, so the button counts as down again and shrinks, but the press sound is
    // not repeated.
    MoveOnto(*object);
    Seconds(0.3);
    EXPECT_TRUE(button->pointerIsDown()) << "the press began here";
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    Release(*object);
    Seconds(0.3);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickAudioSFX", "Leave", "Release"}));
}

TEST_F(CustomButtonScene, DisablingRestoresTheRestingScaleAtOnce) {
    object->SetActive(false);
    // Changed while disabled, so that enabling takes 2 as the resting scale. Restoring a fixed 1
    // would then fail the check below.
    button->rectTransform().set_localScale({2, 2, 1});
    object->SetActive(true);  // the resting scale is taken when enabled
    Press(*object);
    Seconds(0.1);
    // Disabled in mid-animation, and checked with no step in between: the scale must be back
    // within this call, not on a later frame.
    object->SetActive(false);
    EXPECT_EQ(button->rectTransform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(button->pointerIsDown());
    EXPECT_FALSE(button->isAnimating());
}

TEST_F(CustomButtonScene, AnAnimationTargetScalesInsteadOfTheButton) {
    auto& icon = Place("Icon", {0, 0}, {50, 50}, object);
    // Switched off while the target is set, because the resting scale is taken on enabling and
    // must be that of the icon.
    object->SetActive(false);
    button->animationTarget = &engine::ui::RequireRectTransform(icon);
    object->SetActive(true);
    Press(*object);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(button->animationTarget->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(CustomButtonScene, ANonInteractableOrUnscaledButtonStaysStill) {
    button->set_interactable(false);
    Press(*object);
    Seconds(0.3);
    Release(*object);
    Seconds(0.3);
    EXPECT_FALSE(button->pointerIsDown());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(Sounds().empty());

    // The second half separates sound from scaling: with scaling off the size stays at 1, yet the
    // press is still heard.
    button->set_interactable(true);
    button->scalable = false;
    Press(*object);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // The pointer has not been released yet, so there is only the press sound. The list also
    // covers the earlier press, which added nothing.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickAudioSFX"}));
}

TEST_F(CustomButtonScene, WithoutAnAudioPlayerItStillAnimatesAndClicks) {
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    t.engine->Destroy(player->gameObject());
    // The destruction has to take effect before the check below; if a player were still
    // registered, the rest of the test would prove nothing.
    Step();
    ASSERT_EQ(Mafia::Presentation::Audios::AudioPlayer::instance(), nullptr);
    Press(*object);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    Release(*object);
    Step();
    // The click is counted once press and release have both happened on the button, with no player
    // there to sound either.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ComponentsTest
