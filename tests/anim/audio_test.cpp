/*
 * Steps a test engine frame by frame and checks, through a recording backend, which voices the
 * audio code starts, holds and ends. Sources begin voices, the mixer scales their volume and can
 * hold them together, and the recorder keeps the resulting events in order. Time moves only when
 * the engine is stepped, so a check right after Play sees the clip at its start. The catalogue and
 * recorder-limit tests need no engine.
 */
#include "engine/TestEngine.hpp"
#include "engine/audio/AudioClipCatalogue.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine::audio;
using enginetest::TestEngine;
using Kind = AudioRecord::Kind;

namespace {

AudioClipPtr Clip(const char* name, double length) { return std::make_shared<const AudioClip>(AudioClip{name, length}); }

// source and recorder point into what the engine in t holds: neither outlives t, and source is
// gone once its object is destroyed. The first test asserts that recorder is not null; the others
// rely on it.
struct Rig {
    TestEngine t;
    AudioSource* source;
    RecordingAudioBackend* recorder;
    Rig() {
        source = &t.scene().CreateObject("Player").AddComponent<AudioSource>();
        recorder = AudioMixer::Of(*t.engine).recording();
    }
    AudioMixer& mixer() { return AudioMixer::Of(*t.engine); }
    // Steps whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so 0.7
    // s gives 42 frames even if the product falls just below 42.
    void Seconds(double s) { t.Step(static_cast<int>(s * 60 + 0.5)); }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& r : recorder->records()) out.push_back(r.kind);
        return out;
    }
};

}  // namespace

TEST(Audio, ClipEndsAfterItsLengthInGameTime) {
    Rig rig;
    ASSERT_NE(rig.recorder, nullptr) << "the mixer records by default";
    auto& s = *rig.source;
    s.set_clip(Clip("Whoosh", 0.5));
    s.set_volume(0.5);
    // Both volumes are set before Play, so they show up in the Play record and no Volume record
    // appears in the list compared below.
    rig.mixer().set_volume(0.8);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    rig.Seconds(0.25);
    EXPECT_NEAR(s.time(), 0.25, 1e-9);
    rig.t.engine->set_timeScale(0.0);
    rig.Seconds(10);
    EXPECT_TRUE(s.isPlaying()) << "game time stands still, so does the clip";
    rig.t.engine->set_timeScale(1.0);
    rig.Seconds(0.25);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);

    ASSERT_EQ(rig.kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
    const auto& play = rig.recorder->records().front();
    EXPECT_EQ(play.source, "Player");
    EXPECT_EQ(play.clip, "Whoosh");
    EXPECT_DOUBLE_EQ(play.volume, 0.4) << "source volume x master volume";
    EXPECT_NEAR(rig.recorder->records().back().time, 0.5, 1e-9);
    EXPECT_TRUE(rig.recorder->voices().empty());
}

TEST(Audio, LoopingClipPlaysOnUntilStopped) {
    Rig rig;
    auto& s = *rig.source;
    s.set_clip(Clip("Music", 1.0));
    s.set_loop(true);
    s.Play();
    // Two and a half passes of a one-second clip, so time wraps to 0.5. Wrapping leaves no record,
    // and a stop by hand counts as Stop, not End.
    rig.Seconds(2.5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5, 1e-6);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(rig.kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_TRUE(rig.recorder->records().front().loop);
}

TEST(Audio, PauseHoldsTheClipAndItsOneShotsUnPauseGoesOn) {
    Rig rig;
    auto& s = *rig.source;
    s.set_clip(Clip("Music", 1.0));
    s.Play();
    s.PlayOneShot(Clip("Click", 0.3));
    // The click now has 0.1 s left and the music 0.8 s. The waits after UnPause add up to just
    // that, so the five paused seconds must count for neither.
    rig.Seconds(0.2);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    rig.Seconds(5);
    EXPECT_NEAR(s.time(), 0.2, 1e-9);
    EXPECT_EQ(s.oneShotCount(), 1u) << "the one-shot waits too";
    EXPECT_FALSE(rig.recorder->IsSounding("Music"));
    s.UnPause();
    rig.Seconds(0.1);
    EXPECT_EQ(s.oneShotCount(), 0u);
    rig.Seconds(0.7);
    EXPECT_FALSE(s.isPlaying());
    // Two of each kind, because the clip and the one-shot are separate voices.
    EXPECT_EQ(rig.recorder->Count(Kind::Pause), 2u);
    EXPECT_EQ(rig.recorder->Count(Kind::Resume), 2u);
    EXPECT_EQ(rig.recorder->Count(Kind::End), 2u);
}

TEST(Audio, OneShotsOverlapWithScaledVolumes) {
    Rig rig;
    auto& s = *rig.source;
    s.set_volume(0.5);
    rig.mixer().set_volume(0.5);
    s.set_clip(Clip("Music", 10.0));
    s.Play();
    const auto click = Clip("Click", 0.2);
    s.PlayOneShot(click, 0.8);
    rig.Seconds(0.1);
    // A scale above 1 is not cut off: this shot gets 0.5, the first 0.2. It starts 0.1 s later, so
    // the two overlap and end 0.1 s apart.
    s.PlayOneShot(click, 2.0);
    EXPECT_EQ(s.oneShotCount(), 2u);

    const auto shots = rig.recorder->RecordsOf(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_DOUBLE_EQ(shots[0].volume, 0.5 * 0.8 * 0.5);
    EXPECT_DOUBLE_EQ(shots[1].volume, 0.5 * 2.0 * 0.5);

    rig.Seconds(0.1);
    EXPECT_EQ(s.oneShotCount(), 1u) << "the first ended after its length";
    // A new master volume reaches voices already sounding, and the shot keeps its own scale: 0.5 x
    // 2.0 x 1.0 = 1.0.
    rig.mixer().set_volume(1.0);
    const auto volumes = rig.recorder->RecordsOf(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u) << "the clip and the remaining one-shot";
    EXPECT_DOUBLE_EQ(volumes[1].volume, 1.0);
    rig.Seconds(0.1);
    EXPECT_EQ(s.oneShotCount(), 0u);
    EXPECT_TRUE(s.isPlaying()) << "one-shots leave the clip alone";
    s.PlayOneShot(click);
    s.Stop();
    EXPECT_EQ(s.oneShotCount(), 0u) << "Stop ends the one-shots too";
}

TEST(Audio, MixerPauseHoldsEverySource) {
    Rig rig;
    auto& other = rig.t.scene().CreateObject("Narrator").AddComponent<AudioSource>();
    rig.source->set_clip(Clip("Music", 1.0));
    other.set_clip(Clip("Speech", 1.0));
    rig.source->Play();
    other.Play();
    rig.mixer().set_paused(true);
    rig.Seconds(3);
    EXPECT_TRUE(rig.source->isPlaying()) << "held, not stopped";
    EXPECT_NEAR(other.time(), 0.0, 1e-9);
    // A source pause made while the mixer is paused is remembered, so releasing the mixer resumes
    // just one of the two voices.
    rig.source->Pause();
    rig.mixer().set_paused(false);
    EXPECT_FALSE(rig.recorder->IsSounding("Music")) << "still paused by its source";
    EXPECT_TRUE(rig.recorder->IsSounding("Speech"));
}

TEST(Audio, SourceMustBeActiveAndStopsWhenDisabledOrDestroyed) {
    Rig rig;
    auto& s = *rig.source;
    auto& object = s.gameObject();
    s.set_clip(Clip("Music", 5.0));
    object.SetActive(false);
    // Play on an inactive object is refused with a log message and leaves no record, so the list
    // below begins with the later Play.
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(rig.t.engine->log().Contains("not active and enabled"));

    object.SetActive(true);
    s.Play();
    object.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(rig.kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));

    s.set_playOnAwake(true);
    object.SetActive(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake plays on every enable";
    s.set_clip(Clip("Other", 1.0));
    EXPECT_FALSE(s.isPlaying()) << "a new clip stops the old one";
    s.Play();
    // Destruction takes effect during the Step. After it s and object dangle, so the checks ask
    // the recorder and the mixer instead.
    rig.t.engine->Destroy(object);
    rig.t.Step();
    EXPECT_TRUE(rig.recorder->voices().empty());
    EXPECT_EQ(rig.mixer().sourceCount(), 0u);
}

TEST(Audio, PersistentSourcesSurviveTheMixerGoingFirst) {
    // Teardown order inside the persistent scene is not ours to choose: a source destroyed
    // after the mixer must not reach it.
    auto t = std::make_unique<TestEngine>();
    AudioMixer::Of(*t->engine);
    auto& object = t->scene().CreateObject("Keeper");
    t->engine->DontDestroyOnLoad(object);
    auto& s = object.AddComponent<AudioSource>();
    s.set_clip(Clip("Music", 1.0));
    s.Play();
    t->Step();
    // Tears the engine down while the clip still plays. Getting past this line without a crash is
    // the whole check.
    t.reset();
    SUCCEED();
}

TEST(AudioClipCatalogue, LoadsNameAndLengthAllOrNothing) {
    AudioClipCatalogue catalogue;
    const auto good = catalogue.Load("# clips\nClickAudioSFX 0.12\n\n  AudioBackgroundMusic0\t94.5  \n");
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.added, 2u);
    ASSERT_NE(catalogue.Find("AudioBackgroundMusic0"), nullptr);
    EXPECT_DOUBLE_EQ(catalogue.Find("AudioBackgroundMusic0")->length, 94.5);
    EXPECT_EQ(catalogue.Find("clickaudiosfx"), nullptr) << "names compare exactly";

    struct Case {
        const char* text;
        const char* error;
    };
    const Case bad[] = {
        {"A 1\nB", "line 2: a clip is written"},
        {"A 1\nB -1", "line 2: bad length '-1'"},
        {"A 1\nB 2s", "line 2: bad length '2s'"},
        {"A nan", "line 1: bad length"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        AudioClipCatalogue fresh;
        const auto result = fresh.Load(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(fresh.size(), 0u) << "nothing of a bad text is added";
    }
    EXPECT_FALSE(catalogue.Add("", 1.0));
    EXPECT_TRUE(catalogue.Add("ClickAudioSFX", 0.2));
    EXPECT_DOUBLE_EQ(catalogue.Find("ClickAudioSFX")->length, 0.2) << "a name added again is replaced";
}

TEST(Audio, RecorderKeepsTheNewestRecordsOnly) {
    RecordingAudioBackend recorder(3);
    const auto clip = Clip("Tick", 0.1);
    // Five turns write a start and an end record each, ten in all; three fit, so the seven oldest
    // are dropped.
    for (int i = 0; i < 5; ++i) recorder.Stop(recorder.Start({"s", clip, 1.0, false, true, 0.0}), StopReason::Ended);
    EXPECT_EQ(recorder.records().size(), 3u);
    EXPECT_EQ(recorder.dropped(), 7u);
    EXPECT_EQ(recorder.records().back().kind, Kind::End);
}
