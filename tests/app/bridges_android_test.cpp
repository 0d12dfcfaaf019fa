// The bridges to the native library on the phone, and the audio mode the application keeps
// while it is in front.

#include "bridges_support.hpp"

#include "Scripts/Services/Android/AudioLibrary.hpp"
#include "Scripts/Services/Android/ToastLibrary.hpp"

using namespace bridgestest;
using Android::AudioLibrary;
using Android::ToastLibrary;
using Mode = AudioLibrary::Mode;

namespace {

// The full Java name under which the runtime registers the class and records its calls. The
// bridge's own ClassName() is the short name without the package.
std::string LibraryClass(const char* name) { return std::string(ep::kNativeLibraryPackage) + "." + name; }

// A library class whose every method throws, as a broken build of the library would.
class ThrowingLibrary final : public ep::JavaObject {
public:
    // Takes the name of the real library class, so the bridge finds this object where it expects
    // the library.
    ThrowingLibrary() : JavaObject(LibraryClass("AudioLibrary")) {}

protected:
    ep::JavaValue Invoke(std::string_view method, const std::vector<ep::JavaValue>&) override {
        // Handing over the activity has to succeed. Otherwise the bridge would already fail while
        // being set up, and the calls that throw later would not be reached.
        if (method == "setActivity") return {};
        throw ep::JavaException("IllegalStateException: audio service gone");
    }
};

}  // namespace

// Follows one bridge from its construction to the device: the library object is made, it receives
// the activity, and then each getter and setter is a call by method name whose effect is read from
// the simulated device.
TEST_F(Bridges, AudioBridgeMakesTheLibraryObjectGivesItTheActivityAndCallsMethodsByName) {
    auto& runtime = ep::JavaRuntime::Instance();
    auto& device = ep::AndroidDevice::Instance();
    // Mode, speaker and ringer differ from the answers the bridge gives when it has no library
    // (normal, on, normal) in mode and ringer, so those two must really come from the device.
    device.audio = {static_cast<int>(Mode::MODE_IN_CALL), true, 1};

    AudioLibrary audio;
    EXPECT_TRUE(audio.Available());
    EXPECT_TRUE(audio.Active());
    EXPECT_EQ(audio.ClassName(), "AudioLibrary");
    EXPECT_EQ(runtime.createdObjects(), std::vector<std::string>{LibraryClass("AudioLibrary")});
    // Exactly one call so far: making the bridge must not read or change the audio state.
    ASSERT_EQ(runtime.calls().size(), 1u);
    EXPECT_EQ(runtime.calls()[0].method, "setActivity") << "the activity comes before any operation";
    ASSERT_EQ(runtime.calls()[0].arguments.size(), 1u);
    EXPECT_EQ(std::get<ep::JavaObjectRef>(runtime.calls()[0].arguments[0]), runtime.currentActivity());

    EXPECT_EQ(audio.GetMode(), Mode::MODE_IN_CALL);
    EXPECT_TRUE(audio.IsSpeakerphoneOn());
    EXPECT_EQ(audio.GetRingerMode(), AudioLibrary::RingerMode::RINGER_MODE_VIBRATE);
    audio.SetMode(Mode::MODE_IN_COMMUNICATION);
    audio.SetSpeakerphoneOn(false);
    audio.SetRingerMode(AudioLibrary::RingerMode::RINGER_MODE_SILENT);
    // The numbers are what the device receives: MODE_IN_COMMUNICATION arrives as 3 and
    // RINGER_MODE_SILENT as 0.
    EXPECT_EQ(device.audio.mode, 3);
    EXPECT_FALSE(device.audio.speakerphoneOn);
    EXPECT_EQ(device.audio.ringerMode, 0);

    // Arguments travel boxed as Java int and boolean.
    auto setMode = runtime.CallsOf(LibraryClass("AudioLibrary"), "setMode");
    ASSERT_EQ(setMode.size(), 1u);
    // std::get throws if the value holds another type, so this checks the kind of the argument as
    // well as its value.
    EXPECT_EQ(std::get<std::int32_t>(setMode[0].arguments.at(0)), 3);
    auto speaker = runtime.CallsOf(LibraryClass("AudioLibrary"), "setSpeakerphoneOn");
    ASSERT_EQ(speaker.size(), 1u);
    EXPECT_EQ(std::get<bool>(speaker[0].arguments.at(0)), false);

    // The shared bridge is made once.
    EXPECT_EQ(&AudioLibrary::Instance(), &AudioLibrary::Instance());
}

// Shows one toast through the library, then takes the library away and shows that a new bridge
// falls back to the log.
TEST_F(Bridges, ToastBridgeShowsOnTheDeviceOrLogsWhenTheLibraryIsMissing) {
    ToastLibrary toasts;
    ASSERT_TRUE(toasts.Active());
    EXPECT_EQ(toasts.ClassName(), "ToastLibrary");
    toasts.Show("سلام", ToastLibrary::Duration::LENGTH_LONG);
    ASSERT_EQ(ep::AndroidDevice::Instance().toasts.size(), 1u);
    EXPECT_EQ(ep::AndroidDevice::Instance().toasts[0].message, "سلام");
    // LENGTH_LONG travels as 1.
    EXPECT_EQ(ep::AndroidDevice::Instance().toasts[0].duration, 1);

    // Removed before the second bridge is made, so that one is set up without a library. It is
    // still Available but no longer Active: the two answers differ exactly in this case.
    ep::AndroidDevice::Instance().RemoveNativeLibrary();
    ToastLibrary missing;
    EXPECT_FALSE(missing.Active());
    EXPECT_TRUE(missing.Available());
    missing.Show("no library", ToastLibrary::Duration::LENGTH_SHORT);
    // Still the one toast from before, so the second message did not reach the device.
    EXPECT_EQ(ep::AndroidDevice::Instance().toasts.size(), 1u);
    EXPECT_TRUE(t.engine->log().Contains("Toast: [no library]"));
}

// Three ways to lose the library, with one expected result: the getters answer normal mode,
// speaker on and normal ringer, and the setters do nothing. Only the library that throws counts as
// active, and only it leaves an error in the log.
TEST_F(Bridges, AudioBridgeThatCannotReachTheLibraryAnswersTheDefaultsAndLeavesTheDeviceAlone) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        bool active;
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"library missing", [] { ep::AndroidDevice::Instance().RemoveNativeLibrary(); }, false, false},
        {"no activity", [] { ep::AndroidDevice::Instance().RemoveActivity(); }, false, false},
        {"library throws",
         [] {
             ep::JavaRuntime::Instance().RegisterClass(LibraryClass("AudioLibrary"),
                                                       [] { return std::make_shared<ThrowingLibrary>(); });
         },
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The runtime and the device are shared by all rows, so what the previous row broke must
        // be restored first. The log is cleared for the same reason, since the last check asks for
        // errors of this row alone.
        ResetPlatform();
        t.engine->log().Clear();
        auto& device = ep::AndroidDevice::Instance();
        // Chosen to differ from all three default answers, so a getter that still read the device
        // would be noticed.
        device.audio = {static_cast<int>(Mode::MODE_IN_COMMUNICATION), false, 0};
        c.breakIt();

        AudioLibrary audio;
        EXPECT_EQ(audio.Active(), c.active);
        EXPECT_EQ(audio.GetMode(), Mode::MODE_NORMAL);
        EXPECT_TRUE(audio.IsSpeakerphoneOn());
        EXPECT_EQ(audio.GetRingerMode(), AudioLibrary::RingerMode::RINGER_MODE_NORMAL);
        audio.SetMode(Mode::MODE_RINGTONE);
        audio.SetSpeakerphoneOn(true);
        // Still 3, MODE_IN_COMMUNICATION: the request for the ringtone mode did not arrive.
        EXPECT_EQ(device.audio.mode, 3);
        EXPECT_FALSE(device.audio.speakerphoneOn);
        EXPECT_EQ(!Errors().empty(), c.logsError);
    }
}

// The service holds two states, the game's (normal mode, speaker on) and the one it found on the
// device. Leaving puts back the found one, and returning saves the device anew before applying the
// game's. The test walks through start, pause, resume and quit in that order.
TEST_F(Bridges, AudioServiceKeepsTheGameModeInFrontAndGivesTheUsersModeBackWhenLeaving) {
    // A reference into the shared device, so it shows what the service changes later.
    auto& device = ep::AndroidDevice::Instance().audio;
    // The user's state must be set before composing, because the service saves it in its start
    // hook.
    device.mode = static_cast<int>(Mode::MODE_IN_COMMUNICATION);
    device.speakerphoneOn = false;

    Compose();  // the container's start hook takes the game settings
    auto audio = Resolve<Audio::IAudioService>();
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_NORMAL));
    EXPECT_TRUE(device.speakerphoneOn);

    audio->OnApplicationPause(true);
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_IN_COMMUNICATION));
    EXPECT_FALSE(device.speakerphoneOn);

    // While away the user changes the mode; the resume saves that state and applies the game's.
    device.mode = static_cast<int>(Mode::MODE_RINGTONE);
    audio->OnApplicationPause(false);
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_NORMAL));
    EXPECT_TRUE(device.speakerphoneOn);

    // Quitting gives back the ringtone mode saved at the last resume, not the communication mode
    // from the start. The speaker is off because the pause had switched it off and the resume
    // saved that.
    audio->OnApplicationQuit();
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_RINGTONE));
    EXPECT_FALSE(device.speakerphoneOn);

    // Ended: nothing changes the device any more.
    device.mode = static_cast<int>(Mode::MODE_IN_CALL);
    // After quitting neither a resume nor a pause may save or apply anything, so the mode set just
    // above has to survive both.
    audio->OnApplicationPause(false);
    audio->OnApplicationPause(true);
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_IN_CALL));
}

// At this point the device already carries the game's settings. If the early resume saved them as
// the user's, the pause would give back normal mode with the speaker on, and the user's own state
// would be lost.
TEST_F(Bridges, AudioServiceResumeWithoutAPauseKeepsTheUsersSavedMode) {
    auto& device = ep::AndroidDevice::Instance().audio;
    device.mode = static_cast<int>(Mode::MODE_IN_COMMUNICATION);
    device.speakerphoneOn = false;
    Compose();
    auto audio = Resolve<Audio::IAudioService>();

    // The platform may report a resume at start, before any pause.
    audio->OnApplicationPause(false);
    audio->OnApplicationPause(true);
    EXPECT_EQ(device.mode, static_cast<int>(Mode::MODE_IN_COMMUNICATION));
    EXPECT_FALSE(device.speakerphoneOn);
}
