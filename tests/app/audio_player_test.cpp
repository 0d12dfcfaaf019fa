// The audio player over the engine's audio sources, the catalogue and the user's volumes.

#include "persistence_support.hpp"

#include "Scripts/Core/Utilities/RandomSource.hpp"
#include "Scripts/Presentation/Audios/AudioDatabase.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "engine/TestEngine.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace AudioPlayerTest {
namespace {

using namespace Mafia::Presentation::Audios;
using engine::audio::AudioRecord;
using PersistenceTest::Storage;
using PersistenceTest::TemporaryDirectory;

// Six entries in the columns named by the comment line. The volumes of 0.5 and 0.25 are there so
// that a product with the user's setting can be told from the bare setting, which an entry volume
// of 1 would hide.
constexpr const char* kCatalogue = R"(
# name           channel      loop volume length
Theme            Music        1    0.5    60
AudioBackgroundMusic0 Music   1    1      60
AudioBackgroundMusic1 Music   1    1      60
AudioBackgroundMusic2 Music   1    1      60
Click            SoundEffect  0    0.5    0.2
Night            Narrator     0    0.25   2
)";

// One player with a separate source for each channel, a small catalogue and real settings kept in
// a temporary directory. The tests change a volume through the settings and read the result from
// the source or from the recording backend.
class AudioPlayerFixture : public testing::Test {
protected:
    AudioPlayerFixture() {
        auto loaded = database->Load(kCatalogue);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        auto& object = te.scene().CreateObject("Audio");
        player = &object.AddComponent<AudioPlayer>();
        player->musicAudioSource = &object.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
        player->sfxAudioSource = &object.CreateChild("Sfx").AddComponent<engine::audio::AudioSource>();
        player->narratorAudioSource = &object.CreateChild("Narrator").AddComponent<engine::audio::AudioSource>();
        // A frame runs before the services are handed over, so the player has to cope with being
        // in the scene without a catalogue or settings.
        te.Step();
        player->InjectServices(database, settings);
    }
    // Gives the backend that records what would have been played. The mixer returns a pointer, and
    // the tests rely on the test engine using the recording backend.
    engine::audio::RecordingAudioBackend& backend() {
        return *engine::audio::AudioMixer::Of(*te.engine).recording();
    }
    Mafia::Domain::Settings::GeneralSettings& volumes() { return *settings->generalSettings(); }

    // The order of the members matters. Storage is built from the directory's path and the
    // settings from the storage's repository, so each must come after what it uses. On the way out
    // the engine goes before the catalogue, the settings, the storage and the directory.
    TemporaryDirectory temp;
    Storage storage{temp.path()};
    std::shared_ptr<Mafia::Services::Settings::SettingsService> settings =
        std::make_shared<Mafia::Services::Settings::SettingsService>(storage.repository);
    std::shared_ptr<AudioDatabase> database = std::make_shared<AudioDatabase>();
    enginetest::TestEngine te;
    AudioPlayer* player = nullptr;
};

// The user's setting is applied twice for a one-shot: once in the channel volume, 0.5 x 0.8 = 0.4,
// and again as the scale of the shot, 0.4 x 0.8 = 0.32. The test fixes this behaviour, so a change
// to either factor shows up here.
TEST_F(AudioPlayerFixture, SoundEffectCountsTheSettingInTheChannelAndInTheOneShot) {
    volumes().set_soundEffectVolume(0.8f);
    player->Play("Click");
    EXPECT_FLOAT_EQ(player->sfxAudioSource->volume(), 0.4f);  // 1 x 0.5 x 0.8
    const auto shots = backend().RecordsOf(AudioRecord::Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].volume, 0.4 * 0.8, 1e-6);  // channel volume x one-shot scale

    // The multiplier attenuates the channel at once; the same value again changes nothing.
    player->SetPercentVolume(0.5f);
    // The new multiplier reaches the source without another Play: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_FLOAT_EQ(player->sfxAudioSource->volume(), 0.2f);
    // For effects a changed setting is combined again with the entry and the multiplier. Music and
    // narrator behave differently in the tests below.
    volumes().set_soundEffectVolume(1.0f);
    EXPECT_FLOAT_EQ(player->sfxAudioSource->volume(), 0.25f);  // 0.5 x 0.5 x 1

    // One-shots overlap.
    player->Play("Click");
    // No frame has passed since the first Click, so its 0.2 s have not run out and both shots
    // count.
    EXPECT_EQ(player->sfxAudioSource->oneShotCount(), 2u);
}

// Play multiplies the entry's volume by the setting, 0.5 x 0.8 = 0.4, while a later change of the
// setting replaces the channel volume outright until the next Play.
TEST_F(AudioPlayerFixture, MusicLoopsReplacesAndFollowsTheSettingUntilTheNextPlay) {
    volumes().set_musicVolume(0.8f);
    player->Play("Theme");
    EXPECT_FLOAT_EQ(player->musicAudioSource->volume(), 0.4f);
    EXPECT_TRUE(player->musicAudioSource->loop());
    EXPECT_TRUE(player->IsPlay("theme"));  // case does not matter

    te.Step(120, 1.0);  // two minutes: a 60 s looping clip goes on
    EXPECT_TRUE(player->IsPlay("Theme"));

    volumes().set_musicVolume(0.3f);
    // With the entry's 0.5 still counted in, this would be 0.15.
    EXPECT_FLOAT_EQ(player->musicAudioSource->volume(), 0.3f);  // the bare setting
    player->Play("AudioBackgroundMusic1");
    EXPECT_FLOAT_EQ(player->musicAudioSource->volume(), 0.3f);  // 1 x 0.3
    // Music has one source, so starting another track ends the one before.
    EXPECT_FALSE(player->IsPlay("Theme"));
    EXPECT_TRUE(player->IsPlay("AudioBackgroundMusic1"));

    player->Pause();
    // A paused track does not count as playing, but it is kept, so UnPause brings the same one
    // back without a new Play.
    EXPECT_FALSE(player->IsPlay("AudioBackgroundMusic1"));
    player->UnPause();
    EXPECT_TRUE(player->IsPlay("AudioBackgroundMusic1"));
}

// The narrator plays as a one-shot on its own channel, at 0.25 x 0.5 = 0.125, and a later change
// of the setting leaves the bare value on the source, as for music.
TEST_F(AudioPlayerFixture, NarratorAndUnknownNames) {
    volumes().set_narratorVolume(0.5f);
    player->Play("NIGHT");
    EXPECT_FLOAT_EQ(player->narratorAudioSource->volume(), 0.125f);
    const auto shots = backend().RecordsOf(AudioRecord::Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    // The clip carries the catalogue's spelling, not the "NIGHT" that was asked for.
    EXPECT_EQ(shots[0].clip, "Night");
    volumes().set_narratorVolume(0.9f);
    EXPECT_FLOAT_EQ(player->narratorAudioSource->volume(), 0.9f);

    // A narrator or effect entry never counts as playing music; an unknown name logs and plays nothing.
    EXPECT_FALSE(player->IsPlay("Night"));
    // Clears the record of the narrator's shot, so an empty list below can only mean that the
    // unknown name played nothing.
    backend().Clear();
    player->Play("Missing");
    EXPECT_FALSE(player->IsPlay("Missing"));
    EXPECT_TRUE(backend().records().empty());
    EXPECT_TRUE(te.engine->log().Contains("Missing Audio Not Found"));
}

// The number is read through the class, not through a player, and once drawn it must stay the same
// for later calls.
TEST_F(AudioPlayerFixture, BackgroundTrackIsChosenOncePerRun) {
    Mafia::Core::Utilities::SeededRandomSource random(7);
    Mafia::Core::Utilities::ScopedRandomSource scoped(random);
    player->PlayAudioBackgroundMusic();
    const int number = AudioPlayer::backgroundMusicNumber();
    // Checked before the name is built from it, because the catalogue holds only the tracks 0 to
    // 2.
    ASSERT_GE(number, 0);
    ASSERT_LE(number, 2);
    const std::string track = "AudioBackgroundMusic" + std::to_string(number);
    EXPECT_TRUE(player->IsPlay(track));
    for (int i = 0; i < 5; ++i) {
        // Theme takes over the music channel in between, so the check after it can only pass if
        // the second call really started the track again. Five rounds make a chance match unlikely
        // if the track were drawn anew each time.
        player->Play("Theme");
        player->PlayAudioBackgroundMusic();
        EXPECT_TRUE(player->IsPlay(track));
    }
}

// The player registers itself as the instance and listens to the settings. Both ties must be cut
// when its object is destroyed, or the setters at the end would call into a dead component.
TEST_F(AudioPlayerFixture, InstanceAndSubscriptionsEndWithThePlayer) {
    EXPECT_EQ(AudioPlayer::instance(), player);
    te.engine->Destroy(player->gameObject());
    // The frame lets the destruction take effect before the instance is read.
    te.Step();
    EXPECT_EQ(AudioPlayer::instance(), nullptr);
    // The settings outlive the player: their events must no longer reach it.
    volumes().set_musicVolume(0.2f);
    volumes().set_soundEffectVolume(0.2f);
    volumes().set_narratorVolume(0.2f);
}

// Each failing row holds one mistake, and the result must name it. The rows with a good first line
// show that one bad line discards the whole text, and the last row shows that "A" and "a" count as
// the same name.
TEST(AudioDatabase, LoadsAllOrNothingAndLooksUpIgnoringCase) {
    struct Case {
        const char* text;
        const char* error;  // fragment; null for success
    };
    const Case cases[] = {
        {"A Music 1 0.5 3\nb Narrator 0 1 2\n", nullptr},
        {"A Music 1 0.5 3\nB Drums 0 1 2\n", "line 2: unknown channel"},
        {"A Music 2 0.5 3\n", "loop must be 0 or 1"},
        {"A Music 1 1.5 3\n", "volume"},
        {"A Music 1 0.5 -1\n", "length"},
        {"A Music 1 0.5\n", "expected"},
        {"A Music 1 0.5 3 x\n", "unexpected"},
        {"A Music 1 0.5 3\na SoundEffect 0 1 1\n", "listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AudioDatabase database;
        const auto result = database.Load(c.text);
        if (!c.error) {
            EXPECT_TRUE(result.ok);
            EXPECT_EQ(result.added, 2u);
            // Stops here if the name is missing, because the next lines read through the result.
            ASSERT_TRUE(database.Get("a"));
            EXPECT_EQ(database.Get("a")->type, AudioType::Music);
            EXPECT_TRUE(database.Get("a")->loop);
            EXPECT_FLOAT_EQ(database.Get("B")->volume, 1.0f);
            EXPECT_FALSE(database.Get("c"));
        } else {
            EXPECT_FALSE(result.ok);
            // Only a fragment is compared, so the rest of the message can be reworded without
            // touching the table.
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            // Nothing is kept from a rejected text, not even the valid lines that came before the
            // mistake.
            EXPECT_TRUE(database.audioDescriptors.empty());
        }
    }
}

// Guards the real catalogue against a lost or renamed entry. The number of entries is fixed too,
// so adding or removing one means changing the count below.
TEST(AudioDatabase, ShippedCatalogueHoldsEveryNameTheClientPlays) {
    // The checkout's assets: beside this file's folder when the compiler gave an absolute path,
    // else found by walking up from the working directory (build trees live inside the checkout).
    namespace fs = std::filesystem;
    const fs::path relative = fs::path("assets") / "audio" / "audio-database.txt";
    // Two steps up, because this source lies in tests/app below the root of the checkout. If
    // __FILE__ is relative, this only works from a matching working directory, and the loop takes
    // over otherwise.
    fs::path path = fs::path(__FILE__).parent_path() / ".." / ".." / relative;
    // With an error code exists() reports a problem as false instead of throwing, so the search
    // goes on.
    std::error_code ec;
    for (fs::path dir = fs::current_path(); !fs::exists(path, ec) && !dir.empty(); dir = dir.parent_path()) {
        path = dir / relative;
        // The parent of the root directory is the root itself, so without this check the loop
        // would not end when the file is nowhere to be found.
        if (dir == dir.parent_path()) break;
    }
    std::ifstream file(path);
    ASSERT_TRUE(file) << "the catalogue file is missing";
    std::stringstream text;
    text << file.rdbuf();
    AudioDatabase database;
    const auto result = database.Load(text.str());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.added, 74u);
    for (const char* name : {"AudioBackgroundMusic0", "AudioBackgroundMusic1", "AudioBackgroundMusic2", "ClickAudioSFX",
                             "GiftReceivedAudio", "SudagariStartAudio", "NatoStartAudio", "GovernorDoNotAnythingAudio"})
        EXPECT_TRUE(database.Get(name)) << name;
    EXPECT_EQ(database.Get("AudioBackgroundMusic0")->type, AudioType::Music);
    EXPECT_EQ(database.Get("ClickAudioSFX")->type, AudioType::SoundEffect);
}

}  // namespace
}  // namespace AudioPlayerTest
