/*
 * Tests what an installation keeps on disk about itself: the key files of KeyStore and the
 * identifier of DeviceInfo, along with the settings and the default data path. Each fixture test
 * works in a DataDirectory inside its own temporary directory, and opens a second object on the
 * same directory to stand for the next run of the program. Warnings go into a vector, so the tests
 * can count them and check that no identifier is written there.
 */
#include "engine/crypto/Crypto.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/KeyStore.hpp"

#include "platform/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using engine::platform::DataDirectory;
using engine::platform::DeviceInfo;
using engine::platform::DeviceInfoOptions;
using engine::platform::KeyStore;
using engine::platform::NetworkReachability;
using platform_test::TempDir;
using platform_test::ModeOf;
using platform_test::ReadAll;
using platform_test::WriteAll;

// Members are initialised in this order, and dir takes its paths from temp, so temp must come
// first. Neither "data" nor "assets" exists yet; a test that needs the directory has to have it
// made.
struct DeviceStorage : ::testing::Test {
    TempDir temp;
    DataDirectory dir{temp.path() / "data", temp.path() / "assets"};
    std::vector<std::string> warnings;
    // The callback writes into this fixture's vector, so it may be used only while the fixture
    // lives.
    engine::platform::WarningSink Sink() {
        return [this](std::string_view text) { warnings.emplace_back(text); };
    }
};

using KeyStoreTest = DeviceStorage;

TEST_F(KeyStoreTest, KeyIsStableAcrossInstancesInAnOwnerOnlyFile) {
    // Kept outside the inner scope so the key can be compared after the first store is gone.
    KeyStore::Key first{};
    {
        KeyStore store(dir, "records", Sink());
        const auto key = store.GetKey();
        ASSERT_TRUE(key);
        EXPECT_TRUE(store.keyWasCreated());
        EXPECT_NE(*key, KeyStore::Key{});
        // Within one store a second call gives the same key again.
        EXPECT_EQ(store.GetKey(), key);
        first = *key;
    }
    const auto file = dir.PathFor("records.key");
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(dir.persistentDataPath()), 0700u);
    // The file holds the raw 32 bytes of the key, with no header or line end.
    EXPECT_EQ(ReadAll(file).size(), 32u);

    KeyStore again(dir, "records", Sink());
    EXPECT_EQ(again.GetKey(), first);
    // False here shows that the key came from the file, not from a new draw.
    EXPECT_FALSE(again.keyWasCreated());
    // Another alias is another key.
    KeyStore other(dir, "other", Sink());
    ASSERT_TRUE(other.GetKey());
    EXPECT_NE(*other.GetKey(), first);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyStoreTest, WrongSizeFileIsReplacedByANewKey) {
    // WriteAll does not create directories, so the data directory must be there before the damaged
    // file is placed in it.
    ASSERT_FALSE(dir.EnsureCreated());
    const auto file = dir.PathFor("records.key");
    // Only exactly 32 bytes count as a key. 31 and 33 are the nearest misses, and 64 shows that a
    // longer file is not simply cut short.
    for (const std::string& content :
         {std::string(), std::string(31, 'k'), std::string(33, 'k'), std::string(64, 'k')}) {
        SCOPED_TRACE(content.size());
        warnings.clear();
        WriteAll(file, content);
        KeyStore store(dir, "records", Sink());
        const auto key = store.GetKey();
        ASSERT_TRUE(key);
        EXPECT_TRUE(store.keyWasCreated());
        EXPECT_EQ(ReadAll(file), std::string(key->begin(), key->end()));
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(warnings.size(), 1u);
        // A further store reads the replacement back, so the new key was written and not just held
        // in memory.
        EXPECT_EQ(KeyStore(dir, "records").GetKey(), key);
    }
}

TEST_F(KeyStoreTest, LooseFilePermissionsAreTightened) {
    KeyStore store(dir, "records", Sink());
    const auto key = store.GetKey();
    ASSERT_TRUE(key);
    ASSERT_EQ(::chmod(dir.PathFor("records.key").c_str(), 0644), 0);
    KeyStore again(dir, "records", Sink());
    // Loose permissions cost a warning and are corrected, but the key itself is kept; replacing it
    // would make everything sealed under it unreadable.
    EXPECT_EQ(again.GetKey(), key);
    EXPECT_EQ(ModeOf(dir.PathFor("records.key")), 0600u);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(KeyStoreTest, NoKeyWhenNoneCanBeKept) {
    // A bad alias would put the key file elsewhere.
    for (const char* alias : {"", "../escape", ".hidden", "a/b"}) {
        KeyStore store(dir, alias, Sink());
        EXPECT_FALSE(store.GetKey()) << alias;
    }
    // The data directory cannot be made: a plain file has its name.
    WriteAll(temp.path() / "data", "in the way");
    KeyStore store(dir, "records", Sink());
    // No key is returned rather than one that would be lost at the end of the run.
    EXPECT_FALSE(store.GetKey());
    EXPECT_FALSE(warnings.empty());
}

using DeviceInfoTest = DeviceStorage;

// The identifier is 32 lowercase hex digits, made once and then read from the "device-id" file.
// The steps build on each other: the same directory gives the same value, another directory a
// different one, and a damaged file a new value that lasts.
TEST_F(DeviceInfoTest, IdentifierIsStablePerInstallation) {
    std::string id;
    {
        DeviceInfo info(dir, {});
        id = info.deviceUniqueIdentifier();
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
        EXPECT_EQ(info.deviceUniqueIdentifier(), id);
    }
    EXPECT_EQ(DeviceInfo(dir, {}).deviceUniqueIdentifier(), id);
    EXPECT_EQ(ModeOf(dir.PathFor("device-id")), 0600u);

    // Another installation (another data directory) gets another identifier.
    TempDir otherTemp;
    DataDirectory other(otherTemp.path(), otherTemp.path());
    EXPECT_NE(DeviceInfo(other, {}).deviceUniqueIdentifier(), id);

    // A damaged identifier file is replaced, and the replacement then holds.
    WriteAll(dir.PathFor("device-id"), "not an id");
    DeviceInfoOptions options;
    // The sink is set only for the object that meets the damaged file, so exactly one warning is
    // expected.
    options.warn = Sink();
    const std::string replaced = DeviceInfo(dir, options).deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(DeviceInfo(dir, {}).deviceUniqueIdentifier(), replaced);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find(replaced), std::string::npos) << "identifiers never reach the log";
}

TEST_F(DeviceInfoTest, IdentifierHoldsForTheRunWhenItCannotBeStored) {
    WriteAll(temp.path() / "data", "in the way");
    DeviceInfoOptions options;
    options.warn = Sink();
    // With nowhere to store it, the identifier lives in this object alone. Both calls must agree,
    // and the failure is reported once, not on each call.
    DeviceInfo info(dir, options);
    const std::string id = info.deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(info.deviceUniqueIdentifier(), id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find(id), std::string::npos);
}

TEST_F(DeviceInfoTest, FactsAndSettings) {
    DeviceInfo detected(dir, {});
    EXPECT_FALSE(detected.deviceModel().empty());
    // A search limited to position 0 is a test for the prefix.
    EXPECT_EQ(detected.operatingSystem().rfind("Linux ", 0), 0u) << detected.operatingSystem();
    EXPECT_EQ(detected.applicationVersion(), "1.0.0");
    EXPECT_EQ(detected.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    // A value given in the options takes the place of the detected or default one; reachability
    // can also be changed later through its setter.
    DeviceInfoOptions options;
    options.deviceModel = "Test Phone 3";
    options.applicationVersion = "2.4.1";
    DeviceInfo configured(dir, options);
    EXPECT_EQ(configured.deviceModel(), "Test Phone 3");
    EXPECT_EQ(configured.applicationVersion(), "2.4.1");
    configured.set_internetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(configured.internetReachability(), NetworkReachability::NotReachable);
    configured.set_internetReachability(NetworkReachability::ReachableViaCarrierData);
    EXPECT_EQ(configured.internetReachability(), NetworkReachability::ReachableViaCarrierData);
    // Facts alone never touch the disk.
    EXPECT_FALSE(std::filesystem::exists(dir.persistentDataPath()));
}

TEST(DataDirectory, DefaultPathFollowsTheEnvironment) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv calls below may change or release the memory that
    // getenv pointed to. From here on the pointer serves only to tell an unset variable from an
    // empty one.
    const std::string savedXdg = xdg != nullptr ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/var/tmp/xdg", 1);
    EXPECT_EQ(DataDirectory::DefaultPersistentDataPath("game"), std::filesystem::path("/var/tmp/xdg/game"));
    // A relative value is ignored, as the base-directory convention asks.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    // Without a HOME there is no known path to compare with, so the check is left out.
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(DataDirectory::DefaultPersistentDataPath("game"), std::filesystem::path(home) / ".local/share/game");
    }
    // The environment belongs to the whole process, so the variable is put back as it was, and
    // removed if it was not set before.
    if (xdg != nullptr)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
