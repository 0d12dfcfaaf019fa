// The small shared components: the server-time countdown, the device-clock countdown, the
// stepper, the switch, the counter badge, the width bar and the named texts.

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/FillImage.hpp"
#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Components/TimerController.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/TestEngine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ComponentsTest {
namespace {

using namespace Mafia::Presentation::Components;
using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;
using Plugins::PersianSupport::PersianText;

// An engine whose frames also move the device clock (and so server time) by their length.
class ClockFixture : public testing::Test {
protected:
    // Server time is static state, so an offset set by one test would carry into the next without
    // this reset.
    ~ClockFixture() override { Mafia::Services::Infrastructure::ServerTime::Reset(); }
    // The clock moves before the frame runs, so a component updating in that frame already sees
    // the new time. Clock and engine advance by the same length: Frames(45) is 4.5 s on both.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(TimeSpan::FromSecondsDouble(seconds));
            te.Step(1, seconds);
        }
    }
    // A start fixed at 20000 whole days after the Unix epoch keeps the tests independent of the
    // machine's date. Members are destroyed in reverse order, so the engine goes first, while the
    // scoped clock and the clock it was given still exist.
    ManualDeviceClock clock{DateTime::FromUtcTicks(DateTime::UnixEpochTicks + TimeSpan::FromDays(20000).ticks())};
    ScopedDeviceClock scoped{clock};
    enginetest::TestEngine te;
};

class TimerFixture : public ClockFixture {
protected:
    TimerFixture() {
        // The server and device clocks are set three hours apart, so a countdown that mixed them
        // would be out by 10800 s.
        Mafia::Services::Infrastructure::ServerTime::differenceTicks = TimeSpan::FromHours(3).ticks();
        auto& object = te.scene().CreateObject("Timer");
        timer = &object.AddComponent<Timer>();
        timer->_timerImage = &object.CreateChild("Fill").AddComponent<engine::ui::Image>();
        timer->_timerText = &object.CreateChild("Text").AddComponent<PersianText>();
        timer->onStartTimer.Subscribe([this] { ++started; });
        timer->onStopTimer.Subscribe([this] { ++stopped; });
        timer->onEndTimer.Subscribe([this] { ++ended; });
        te.Step();
    }
    ~TimerFixture() override { Mafia::Services::Infrastructure::ServerTime::Reset(); }
    Timer* timer = nullptr;
    int started = 0, stopped = 0, ended = 0;
};

// The arguments are the seconds left and the total. The text follows the first and the end follows
// the second: after 10.5 s the text is at 0, yet the end waits until 30 s have passed.
TEST_F(TimerFixture, CountsTheRemainingDownAndEndsAfterTheTotal) {
    timer->StartTimer(10, 30);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(timer->fillAmount(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(timer->_timerImage->fillAmount(), 1.0 / 3.0, 1e-6);
    EXPECT_EQ(timer->_timerText->text(), "10");
    Frames(45);  // 4.5 s
    // 10 - 4.5 leaves 5.5, and the text shows the whole seconds, rounded down.
    EXPECT_EQ(timer->_timerText->text(), "5");
    Frames(60);  // 10.5 s: the text stays at 0 and the fill never goes below 0
    EXPECT_EQ(timer->_timerText->text(), "0");
    EXPECT_GE(timer->fillAmount(), 0.0);
    EXPECT_EQ(ended, 0);
    Frames(200);  // 30.5 s
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(timer->fillAmount(), 0.0);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimerFixture, FillStaysWithinZeroAndOne) {
    timer->StartTimer(60, 30);  // more left than the total
    // 60 / 30 would be 2, so the fill is capped at 1; a second later 59 / 30 is still above the
    // cap.
    EXPECT_EQ(timer->fillAmount(), 1.0);
    Frames(10);
    EXPECT_LE(timer->fillAmount(), 1.0);
    timer->StartTimer(5, 0);  // nothing to count: ends at once
    // No frame runs after the call, so the end is raised inside StartTimer itself. A total of 0
    // gives a fill of 0 and is not divided by.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(timer->fillAmount(), 0.0);
}

TEST_F(TimerFixture, ARestartReplacesTheRunningTick) {
    timer->StartTimer(10, 10);
    Frames(50);  // 5 s into the first
    timer->StartTimer(20, 20);
    Frames(60);  // 11 s: the first would have ended by now
    EXPECT_EQ(ended, 0);
    // The second run alone decides the text: 60 frames are 6 s, and 20 - 6 leaves 14.
    EXPECT_EQ(timer->_timerText->text(), "14");
    Frames(150);
    EXPECT_EQ(ended, 1);  // one end, of the second run

    timer->StartTimer(10, 10);
    timer->StopTimer();
    // The restart and the natural end above raised no stop event; this one comes from the explicit
    // call.
    EXPECT_EQ(stopped, 1);
    Frames(150);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerFixture, AnEndHandlerMayStartTheTimerAgain) {
    int restarts = 0;
    // This handler runs while the timer is raising its end, so the timer must be done with the old
    // run before it calls out, or its clean-up would stop the new one. The counter allows a single
    // restart; without it each end would start another run.
    timer->onEndTimer.Subscribe([&] {
        if (restarts++ == 0) timer->StartTimer(1, 1);
    });
    timer->StartTimer(1, 1);
    Frames(15);
    // After 1.5 s the first run of 1 s is over and the second is about half way; by 3 s that one
    // has ended too, which makes two ends.
    EXPECT_TRUE(timer->isRunning());
    Frames(15);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(ClockFixture, ServerClockCountdownShowsHoursMinutesSeconds) {
    auto& object = te.scene().CreateObject("Countdown");
    auto& countdown = object.AddComponent<TimerController>();
    countdown._hourText = &object.CreateChild("H").AddComponent<PersianText>();
    countdown._minuteText = &object.CreateChild("M").AddComponent<PersianText>();
    countdown._secondText = &object.CreateChild("S").AddComponent<PersianText>();
    const auto shown = [&] {
        return countdown._hourText->persianText() + ":" + countdown._minuteText->persianText() + ":" +
               countdown._secondText->persianText();
    };
    // The server runs 40 minutes ahead of the device; an end given on the server's clock counts
    // down on it, not on the device's.
    Mafia::Services::Infrastructure::ServerTime::differenceTicks = TimeSpan::FromMinutes(40).ticks();
    const auto serverNow = [] { return Mafia::Services::Infrastructure::ServerTime::now(); };
    countdown.SetEndTime(serverNow() + TimeSpan(3, 5, 7));
    EXPECT_EQ(shown(), "03:05:07");
    Frames(11);  // just past the first repeat, a second later
    // After 1.1 s there are 3:05:05.9 left, and the fraction is dropped, so the seconds read 05
    // and not 06.
    EXPECT_EQ(shown(), "03:05:05");

    countdown.SetEndTime(serverNow() + TimeSpan::FromHours(30));
    // Hours are not carried over into days, so 30 hours stay 30.
    EXPECT_EQ(shown(), "30:00:00");

    countdown.SetEndTime(serverNow() + TimeSpan::FromSeconds(2));
    Frames(25);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_FALSE(countdown.timerRunning());

    // An end that is still ahead on the device's clock but past on the server's shows zero.
    countdown.SetEndTime(DateTime::Now() + TimeSpan::FromMinutes(10));
    // 10 minutes less the server's lead of 40 is 30 minutes in the past, shown as zero and not as
    // a negative time.
    EXPECT_EQ(shown(), "00:00:00");
}

TEST(SimpleStepper, KeepsWithinItsBoundsAndRaisesOnlyOnChange) {
    enginetest::TestEngine te;
    auto& object = te.scene().CreateObject("Stepper");
    auto& stepper = object.AddComponent<SimpleStepper>();
    stepper._valueText = &object.CreateChild("Value").AddComponent<PersianText>();
    stepper._increaseButton = &object.CreateChild("Up").AddComponent<engine::ui::Button>();
    std::vector<int> events;
    stepper.onValueChange.Subscribe([&](int v) { events.push_back(v); });
    te.Step();

    stepper.Configure(0, 10, 5, 9);
    EXPECT_TRUE(events.empty());
    stepper.IncreaseValue();
    // 9 + 5 is 14, held to the upper bound of 10; the event carries the held value.
    EXPECT_EQ(stepper.intValue(), 10);
    EXPECT_EQ(events, std::vector<int>{10});
    // The marker makes the rewrite visible, since "10" would already be there from the call
    // before.
    stepper._valueText->set_persianText("stale");
    stepper.IncreaseValue();  // no change, no event, but the text is written again
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(stepper._valueText->persianText(), "10");

    struct Case {
        int value;
        int shown;
        bool changed;
    };
    // The cases depend on their order, each starting from the value the last one left, at first
    // 10. The result compares the held value with the old one: -3 becomes 0, a change, and 0 then
    // changes nothing. 7 is accepted although it is no multiple of the step 5.
    for (const Case c : {Case{-3, 0, true}, Case{0, 0, false}, Case{42, 10, true}, Case{7, 7, true}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(stepper.SetValueSilently(c.value), c.changed);
        EXPECT_EQ(stepper.intValue(), c.shown);
    }
    EXPECT_EQ(events.size(), 1u);
}

TEST(OnOffSwitch, EveryAssignmentRaisesAndShowsItsSprite) {
    enginetest::TestEngine te;
    auto& object = te.scene().CreateObject("Switch");
    auto& sw = object.AddComponent<On_OffSwitch>();
    sw._onSprite = "on";
    sw._offSprite = "off";
    sw._onOffImage = &object.AddComponent<engine::ui::Image>();
    std::vector<bool> seen;
    sw.onSwitch.Subscribe([&](bool v) { seen.push_back(v); });
    te.Step();  // start re-assigns the current value
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Despite its name this call raises onSwitch, and the second one raises it again with the
    // value unchanged. Select then flips true to false, which gives the last event.
    sw.SetValueSilently(true);
    sw.SetValueSilently(true);
    sw.Select();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(sw._onOffImage->sprite(), "off");
}

// A widget wires its button once and leaves the listeners others put on the button, even
// those added before the widget started.
TEST(WidgetButtons, KeepEarlierListenersAndAnswerEachClickOnce) {
    enginetest::TestEngine te;
    int others = 0;
    auto& switchObject = te.scene().CreateObject("Switch");
    auto& sw = switchObject.AddComponent<On_OffSwitch>();
    sw._onOffButton = &switchObject.CreateChild("Button").AddComponent<engine::ui::Button>();
    // Subscribed before the first frame, so a widget that cleared the button's listeners when it
    // starts would lose this one and leave the count short of 2.
    sw._onOffButton->onClick.Subscribe([&] { ++others; });
    auto& stepperObject = te.scene().CreateObject("Stepper");
    auto& stepper = stepperObject.AddComponent<SimpleStepper>();
    stepper._valueText = &stepperObject.CreateChild("Value").AddComponent<PersianText>();
    stepper._increaseButton = &stepperObject.CreateChild("Up").AddComponent<engine::ui::Button>();
    stepper._decreaseButton = &stepperObject.CreateChild("Down").AddComponent<engine::ui::Button>();
    stepper._increaseButton->onClick.Subscribe([&] { ++others; });
    te.Step();
    stepper.Configure(0, 10, 1, 5);

    sw._onOffButton->onClick.Invoke();
    stepper._increaseButton->onClick.Invoke();
    stepper._decreaseButton->onClick.Invoke();
    stepper._decreaseButton->onClick.Invoke();
    EXPECT_EQ(others, 2);
    EXPECT_TRUE(sw.isOn()) << "one flip per click";
    // 5 + 1 - 1 - 1 is 4; handlers wired twice would give 5 + 2 - 4, which is 3.
    EXPECT_EQ(stepper.intValue(), 4);
}

TEST(CounterAndFill, BadgeAndWidth) {
    enginetest::TestEngine te;
    auto& root = te.scene().CreateObject("Root");
    auto& badge = root.CreateChild("Badge");
    auto& counter = badge.AddComponent<Counter>();
    counter._valueText = &badge.CreateChild("Text").AddComponent<PersianText>();
    te.Step();
    EXPECT_FALSE(badge.activeSelf());
    counter.set_intValue(4);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(counter._valueText->persianText(), "4");
    // Zero and negative counts hide the badge and leave the last positive number in the text. The
    // counter sits on the very object it hides, so it has to accept new values while that object
    // is inactive.
    for (int value : {0, -2}) {
        counter.set_intValue(value);
        EXPECT_FALSE(badge.activeSelf());
        EXPECT_EQ(counter._valueText->persianText(), "4");
    }

    auto& bar = root.CreateChild("Bar");
    auto& fill = root.AddComponent<FillImage>();
    fill._targetRectTransform = &bar.AddComponent<engine::ui::RectTransform>();
    struct Case {
        float min, max, value, of, width;
        bool shown;
    };
    // The width is the minimum plus the share value / of, held within 0 and 1, of the range: 5 of
    // 10 over 0 to 200 is 100, 15 of 10 stays at 200, and -1 of 10 stays at the minimum 50. A
    // total of 0 counts as no share. The one hidden case has a value of exactly 0; a width of 0
    // alone does not hide the bar.
    const Case cases[] = {
        {280, 280, 3, 10, 280, true}, {280, 280, 0, 10, 280, false}, {0, 200, 5, 10, 100, true},
        {0, 200, 15, 10, 200, true},  {50, 200, -1, 10, 50, true},   {0, 200, 5, 0, 0, true},
    };
    for (const auto& c : cases) {
        fill._minWidth = c.min;
        fill._maxWidth = c.max;
        // The bar hidden by the second case must be shown again by the third, so each call sets
        // visibility both ways.
        fill.SetWidth(c.value, c.of);
        EXPECT_FLOAT_EQ(fill._targetRectTransform->sizeDelta().x, c.width) << c.value << "/" << c.of;
        EXPECT_EQ(bar.activeSelf(), c.shown);
    }
}

TEST(Strings, KeysEqualTheirNamesAndClipsKeepTheirOwnNamesWithThreeExceptions) {
    EXPECT_STREQ(Strings::LobbyCreateDialogBox, "LobbyCreateDialogBox");
    EXPECT_STREQ(Strings::StarterPackDialogBox, "StarterPackDialogBox");
    EXPECT_STREQ(Strings::ClickAudioSFX, "ClickAudioSFX");
    // This and the next two constants hold text that differs from their identifiers, so the value
    // cannot be derived from the name.
    EXPECT_STREQ(Strings::GiftInstantiateAudio, "GiftReceivedAudio");
    EXPECT_STREQ(Strings::MafiaIsTradingAudio, "SudagariStartAudio");
    EXPECT_STREQ(Strings::MafiaIsIdentifyingTheRoleAudio, "NatoStartAudio");
    EXPECT_STREQ(Strings::GovernorCancellTheVoteAudio, "GovernorCancellTheVoteAudio");
}

}  // namespace
}  // namespace ComponentsTest
