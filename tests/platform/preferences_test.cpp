/*
 * Tests the preferences store: typed values in memory, the file they are saved to, and what
 * happens when that file is damaged, blocked or cannot be written. Most tests change one
 * Preferences object, let Save or the destructor write it, then open another on the same directory
 * and compare. The load result tells a first run from a good load and from a recovery. The fixture
 * supplies the directory and collects warnings, which must name the file but not its values.
 */
#include "engine/platform/Preferences.hpp"

#include "platform/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <thread>

namespace {

using engine::platform::DataDirectory;
using engine::platform::Preferences;
using engine::platform::PreferencesLoad;
using engine::platform::PreferencesOptions;
using platform_test::Listing;
using platform_test::TempDir;
using platform_test::ModeOf;
using platform_test::ReadAll;
using platform_test::WriteAll;

// temp comes before dir because dir's paths are built from it. The "data" directory is not created
// here, so the first save has to do it.
struct Fixture : ::testing::Test {
    TempDir temp;
    DataDirectory dir{temp.path() / "data", temp.path() / "assets"};
    std::vector<std::string> warnings;

    // The callback holds a pointer to the fixture, so a store made with these options must not
    // outlive the test.
    PreferencesOptions Options() {
        PreferencesOptions options;
        options.warn = [this](std::string_view text) { warnings.emplace_back(text); };
        return options;
    }
    std::filesystem::path StorePath() const { return dir.PathFor("preferences.dat"); }
};

using PreferencesTest = Fixture;

TEST_F(PreferencesTest, SetGetHasAndDelete) {
    Preferences prefs(dir, Options());
    // A missing file is an ordinary first run, told apart from a store that had to be recovered.
    EXPECT_EQ(prefs.loadResult(), PreferencesLoad::NoFile);
    EXPECT_FALSE(prefs.HasKey("name"));
    EXPECT_EQ(prefs.GetString("name", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
    EXPECT_EQ(prefs.GetFloat("volume", 2.5f), 2.5f);

    prefs.SetString("name", "first");
    prefs.SetString("name", "second");
    prefs.SetInt("count", 42);
    prefs.SetFloat("volume", 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "second");
    EXPECT_EQ(prefs.GetInt("count"), 42);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(prefs.HasKey("count"));

    // A value is read back only as the kind it was set with; setting another kind replaces it.
    EXPECT_EQ(prefs.GetInt("name", 7), 7);
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
    prefs.SetInt("name", 3);
    EXPECT_EQ(prefs.GetString("name", "gone"), "gone");
    EXPECT_EQ(prefs.GetInt("name"), 3);

    prefs.DeleteKey("name");
    prefs.DeleteKey("never-set");
    EXPECT_FALSE(prefs.HasKey("name"));
    // "count" and "volume" are left. Deleting a key that was never set is allowed and changes
    // nothing.
    EXPECT_EQ(prefs.size(), 2u);
    prefs.DeleteAll();
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_FALSE(prefs.HasKey("count"));
}

TEST_F(PreferencesTest, OnlyRealChangesMakeTheStoreDirty) {
    {
        Preferences prefs(dir, Options());
        prefs.SetString("k", "v");
        prefs.SetInt("n", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // This store starts from the saved file. Setting a value equal to the loaded one, or deleting
    // an absent key, must not mark it as changed, which spares a needless write.
    Preferences prefs(dir, Options());
    prefs.SetString("k", "v");
    prefs.SetInt("n", 1);
    prefs.DeleteKey("absent");
    EXPECT_FALSE(prefs.dirty());
    prefs.SetInt("n", 2);
    EXPECT_TRUE(prefs.dirty());
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.dirty());
}

TEST_F(PreferencesTest, PersistsAcrossInstancesByteForByte) {
    // Contains the characters a line-based file would trip over: tab, line feed, carriage return
    // and backslash. The zero byte is added as a single character because a literal would end
    // there. The text is used as a key and as a value.
    const std::string tricky =
        std::string("tab\there\nnew line\r\\back\\slash ") + '\0' + " \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";
    // Values that a careless text form would lose: 0.1f has no exact binary form, -0.0f has a sign
    // that equality does not see, and the smallest ones are below the normal range of float.
    const float floats[] = {0.1f, -0.0f, 1e-38f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    {
        Preferences prefs(dir, Options());
        prefs.SetString("plain", "value");
        prefs.SetString(tricky, tricky);
        prefs.SetString("", "empty key");
        prefs.SetString("empty value", "");
        prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
        prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(prefs.Save());
        // Set after the last Save and never saved by hand, so it reaches the file only if the
        // destructor writes pending changes.
        prefs.SetString("after save", "kept by the destructor");
    }
    Preferences prefs(dir, Options());
    EXPECT_EQ(prefs.loadResult(), PreferencesLoad::Loaded);
    EXPECT_EQ(prefs.GetString("plain"), "value");
    EXPECT_EQ(prefs.GetString(tricky), tricky);
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_TRUE(prefs.HasKey("empty value"));
    EXPECT_EQ(prefs.GetString("empty value", "x"), "");
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = prefs.GetFloat("f" + std::to_string(i));
        EXPECT_EQ(back, floats[i]) << i;
        // -0.0f equals 0.0f, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
    }
    // NaN is unequal even to itself, so it is stored apart from the array and tested this way.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetString("after save"), "kept by the destructor");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, SaveCreatesOwnerOnlyFilesAndLeavesNoTemporary) {
    const auto nested = temp.path() / "a" / "b";
    DataDirectory deep(nested, temp.path());
    {
        Preferences prefs(deep, Options());
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "a")) << "nothing is made before the first write";
        prefs.SetString("k", "v");
        ASSERT_TRUE(prefs.Save());
        // The second save replaces an existing file, a different path from creating it. The
        // listing below shows that neither one left a temporary file behind.
        prefs.SetString("k", "w");
        ASSERT_TRUE(prefs.Save());
    }
    // Both levels were missing, and the one in between must be closed to others too, not just the
    // last.
    EXPECT_EQ(ModeOf(temp.path() / "a"), 0700u);
    EXPECT_EQ(ModeOf(nested), 0700u);
    EXPECT_EQ(ModeOf(nested / "preferences.dat"), 0600u);
    EXPECT_EQ(Listing(nested), std::vector<std::string>{"preferences.dat"});

    // A temporary file left by a write that died is cleared away; the store is intact.
    WriteAll(nested / "preferences.dat.tmp-Xy12Zq", "half a store");
    Preferences prefs(deep, Options());
    EXPECT_EQ(prefs.loadResult(), PreferencesLoad::Loaded);
    EXPECT_EQ(prefs.GetString("k"), "w");
    EXPECT_EQ(Listing(nested), std::vector<std::string>{"preferences.dat"});
}

TEST_F(PreferencesTest, DamagedStoreIsSurvivedAndKeptAside) {
    std::string valid;
    {
        Preferences prefs(dir, Options());
        prefs.SetString("token", "s3cr3t-value");
        prefs.SetInt("n", 5);
        ASSERT_TRUE(prefs.Save());
    }
    valid = ReadAll(StorePath());
    std::string flipped = valid;
    // Turns the "c" of the stored value into "b". Length and layout stay the same, so the damage
    // can be noticed only by a check on the content. This relies on the value standing in the file
    // as plain text.
    flipped[flipped.find("s3cr3t") + 2] ^= 0x01;
    // The garbage needs its explicit length of 22 because it contains zero bytes. An empty file
    // counts as damage, not as a first run. The last case loses only the closing line, so all the
    // entries are there but the store is still refused.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0 not a store", 22)},
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"one byte changed", flipped},
        {"missing end line", valid.substr(0, valid.rfind("end "))},
    };
    for (const auto& [label, content] : cases) {
        SCOPED_TRACE(label);
        warnings.clear();
        WriteAll(StorePath(), content);
        {
            Preferences prefs(dir, Options());
            EXPECT_EQ(prefs.loadResult(), PreferencesLoad::Recovered);
            // Nothing is taken over from a damaged store, not even the entries before the damage.
            EXPECT_EQ(prefs.size(), 0u);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("preferences.dat"), std::string::npos);
            EXPECT_EQ(warnings[0].find("s3cr3t"), std::string::npos) << "stored values never reach the log";
            // The damaged bytes are kept unchanged under the ".bad" name. Each case replaces the
            // copy left by the one before.
            EXPECT_EQ(ReadAll(dir.PathFor("preferences.dat.bad")), content);

            prefs.SetString("fresh", "start");
            EXPECT_TRUE(prefs.Save());
        }
        Preferences again(dir, Options());
        EXPECT_EQ(again.loadResult(), PreferencesLoad::Loaded);
        EXPECT_EQ(again.GetString("fresh"), "start");
    }
}

TEST_F(PreferencesTest, UnreadableStoreIsSurvived) {
    // Something that cannot be read as a file stands where the store belongs.
    std::filesystem::create_directories(StorePath() / "inner");
    Preferences prefs(dir, Options());
    EXPECT_EQ(prefs.loadResult(), PreferencesLoad::Recovered);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(dir.PathFor("preferences.dat.bad") / "inner"));
    prefs.SetInt("n", 1);
    EXPECT_TRUE(prefs.Save());
    // The name is free again after the move, so the save can put a regular file there.
    EXPECT_TRUE(std::filesystem::is_regular_file(StorePath()));
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesForALaterTry) {
    // The data directory cannot be made: a plain file has its name.
    WriteAll(temp.path() / "data", "in the way");
    Preferences prefs(dir, Options());
    prefs.SetString("k", "v");
    EXPECT_FALSE(prefs.Save());
    // A failed save must leave the store marked as changed; otherwise the next Save would find
    // nothing to do and the value would be lost.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_FALSE(warnings.empty());

    // With the obstacle gone, the same object can make the directory and write the value it still
    // holds.
    std::filesystem::remove(temp.path() / "data");
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(Preferences(dir).GetString("k"), "v");
}

// Reads and writes with a decimal comma wherever the process asks its locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PreferencesTest, FloatsIgnoreTheProcessLocale) {
    // The new locale takes ownership of the facet, so it is not deleted here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A null name only asks for the current setting. The answer is copied because later setlocale
    // calls may overwrite it.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    bool haveCLocale = false;
    // The C library keeps its own locale, used by functions such as strtod and printf, so it is
    // switched separately. The first name that is installed wins; with none, the C++ side is still
    // tested.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            haveCLocale = true;
            break;
        }
    }
    {
        Preferences prefs(dir, Options());
        prefs.SetFloat("volume", 0.5f);
        prefs.SetFloat("big", 1234567.0f);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string text = ReadAll(StorePath());
    // Loaded while the comma locales are still in force, so reading is tested as well as writing.
    Preferences prefs(dir, Options());
    const float volume = prefs.GetFloat("volume");
    const float big = prefs.GetFloat("big");
    // Both locales are restored before the checks, so a failed one leaves nothing changed for
    // later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    // The file must hold the plain form with a point and no grouping: key, tab, number, line feed.
    EXPECT_NE(text.find("volume\t0.5\n"), std::string::npos);
    EXPECT_NE(text.find("big\t1234567\n"), std::string::npos);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(big, 1234567.0f);
    if (!haveCLocale) GTEST_LOG_(INFO) << "no comma-decimal C locale installed; checked the C++ locale only";
}

// Two threads work at the same time, each on its own directory and its own Preferences objects.
// This shows that separate stores do not disturb each other; it says nothing of one store shared
// by two threads.
TEST(PreferencesThreaded, SeparateStoresOnTwoThreads) {
    TempDir a;
    TempDir b;
    const auto work = [](const std::filesystem::path& path) {
        DataDirectory dir(path, path);
        for (int round = 0; round < 20; ++round) {
            // A new object in each round loads what the last round saved, so loading and saving
            // both run 20 times on each thread.
            Preferences prefs(dir);
            prefs.SetInt("round", round);
            prefs.SetFloat("half", static_cast<float>(round) / 2);
            EXPECT_TRUE(prefs.Save());
        }
        Preferences prefs(dir);
        // The last round is 19, and half of it is 9.5, which a float holds exactly.
        EXPECT_EQ(prefs.GetInt("round"), 19);
        EXPECT_EQ(prefs.GetFloat("half"), 9.5f);
    };
    std::thread other(work, a.path());
    work(b.path());
    // The thread must finish before the temporary directories are removed at the end of the test.
    other.join();
}

}  // namespace
