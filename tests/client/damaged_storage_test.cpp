// A device storage damaged between two runs (flipped bytes, cut files, a folder where a file
// belongs): the whole composed client starts with whatever is intact, signed in while the token
// record survives and on the login page otherwise, and every damaged file is kept aside as
// "<name>.bad" with what it held, never overwritten unread.

#include "broken_replies.hpp"
#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Preferences.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mafia::Core::Time::DateTime;

// The start-up of a healthy server that asks nothing of the request.
const std::string kScenario = R"({"routes":[
  {"method":"GET","path":"/api/v1/Startup/GetStartupData","body":{"code":0,"message":null,"model":
    {"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":null}}},
  {"method":"GET","path":"/api/v1/Shops/GetAll","body":{"code":0,"message":null,"model":
    {"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0}}},
  {"method":"GET","path":"/api/v1/Startup/GetGameData","body":{"code":0,"message":null,"model":
    {"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":true},"settings":{},
     "isCafeBazaarOfferActive":false}}}
],"default":{"status":404}})";

constexpr const char* kHomeScreen = "=== HomePage / panel MainMenuPage ===\n";
constexpr const char* kLoginScreen = "=== LoginPage";
constexpr const char* kStoredRequest = "Entities/PendingRequest-3f2504e0-4f89-11d3-9a0c-0305e82c3301.json";

std::string Read(const fs::path& path) {
    std::error_code error;
    return engine::platform::ReadWholeFile(path, error).value_or("");
}
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    ASSERT_FALSE(engine::platform::WriteFileAtomically(path, text));
}
void FlipMiddleByte(const fs::path& path) {
    std::string text = Read(path);
    ASSERT_FALSE(text.empty()) << path;
    text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x20);
    Write(path, text);
}
void CutInHalf(const fs::path& path) {
    const std::string text = Read(path);
    ASSERT_FALSE(text.empty()) << path;
    Write(path, text.substr(0, text.size() / 2));
}
void FolderInstead(const fs::path& path) {
    fs::remove_all(path);
    fs::create_directories(path / "inner");
}

struct Case {
    const char* name;
    std::function<void(const fs::path& data)> damage;
    bool signedIn;                    // the token record survived
    std::optional<std::string> kept;  // what is kept aside, relative to the data folder
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"nothing damaged", [](const fs::path&) {}, true, std::nullopt},
        {"a flipped byte in the preferences", [](const fs::path& d) { FlipMiddleByte(d / "preferences.dat"); }, false,
         "preferences.dat"},
        {"the preferences cut in half", [](const fs::path& d) { CutInHalf(d / "preferences.dat"); }, false,
         "preferences.dat"},
        {"a folder where the preferences belong", [](const fs::path& d) { FolderInstead(d / "preferences.dat"); },
         false, "preferences.dat"},
        {"the key cut short", [](const fs::path& d) { CutInHalf(d / "records.key"); }, false, "records.key"},
        // Still a key, but another one: the token record no longer opens.
        {"a flipped byte in the key", [](const fs::path& d) { FlipMiddleByte(d / "records.key"); }, false,
         std::nullopt},
        {"a folder where the key belongs", [](const fs::path& d) { FolderInstead(d / "records.key"); }, false,
         "records.key"},
        {"a damaged device identifier", [](const fs::path& d) { Write(d / "device-id", "not an identifier\n"); }, true,
         "device-id"},
        {"a folder where the device identifier belongs", [](const fs::path& d) { FolderInstead(d / "device-id"); },
         true, "device-id"},
        {"a damaged stored request", [](const fs::path& d) { Write(d / kStoredRequest, "{\"id\":"); }, true,
         kStoredRequest},
        {"a file where the records folder belongs",
         [](const fs::path& d) {
             fs::remove_all(d / "Entities");
             Write(d / "Entities", "not a folder");
         },
         true, "Entities"},
    };
    return cases;
}

class DamagedStorage : public ::testing::TestWithParam<std::size_t> {};

// One run per case, each as a test of its own (two composed clients each).
TEST_P(DamagedStorage, TheClientStartsWithWhatIsIntactAndKeepsTheDamageAside) {
    const Case& c = Cases()[GetParam()];
    PersistenceTest::TemporaryDirectory root;
    const fs::path data = root.path() / "data";
    {
        // The first run signs in: the token pair is stored for the next.
        ClientTest::Client first({.scenarioJson = kScenario,
                                  .seed =
                                      [](engine::DiContainer& container) {
                                          container.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set(
                                              "access", "refresh", DateTime::Now(), 3 * 86400);
                                      },
                                  .dataDirectory = data});
        ASSERT_TRUE(first.WaitForScreen(kHomeScreen)) << first.output();
    }
    ASSERT_TRUE(fs::is_regular_file(data / "preferences.dat"));
    ASSERT_TRUE(fs::is_regular_file(data / "records.key"));
    c.damage(data);
    std::error_code ignored;
    const bool keptIsFile = c.kept && fs::is_regular_file(data / *c.kept, ignored);
    const std::string damaged = keptIsFile ? Read(data / *c.kept) : std::string();

    {
        ClientTest::Client second({.scenarioJson = kScenario, .dataDirectory = data});
        ASSERT_TRUE(second.WaitForScreen(c.signedIn ? kHomeScreen : kLoginScreen)) << second.output();
        // The home page's own main-hub connection may show its wait box; none before it.
        const auto arrived = second.output().find("=== HomePage");
        EXPECT_EQ(second.output().substr(0, arrived).find("--- popup"), std::string::npos)
            << "no box on the way:\n" << second.output();
        if (c.kept) {
            const fs::path aside = engine::platform::SetAsidePath(data / *c.kept);
            ASSERT_TRUE(fs::exists(aside, ignored)) << aside;
            if (keptIsFile) {
                EXPECT_EQ(Read(aside), damaged) << "kept as it was";
            }
        }
    }
    // The run wrote sound files where the damaged ones stood.
    EXPECT_TRUE(fs::is_regular_file(data / "preferences.dat", ignored));
    EXPECT_TRUE(fs::is_regular_file(data / "records.key", ignored));
}

// What the run stored is on disk once the client has ended, even while something of the old
// composition is still held elsewhere (a hub thread that has not let go of its services yet,
// as under a loaded machine): the next run starts signed in.
TEST(StoredAtQuit, TheSignInIsWrittenWhenTheClientEndsWhateverStillHoldsItsServices) {
    PersistenceTest::TemporaryDirectory root;
    const fs::path data = root.path() / "data";
    std::shared_ptr<engine::platform::Preferences> stillHeld;
    {
        ClientTest::Client first({.scenarioJson = kScenario,
                                  .seed =
                                      [](engine::DiContainer& container) {
                                          container.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set(
                                              "access", "refresh", DateTime::Now(), 3 * 86400);
                                      },
                                  .dataDirectory = data});
        ASSERT_TRUE(first.WaitForScreen(kHomeScreen)) << first.output();
        stillHeld = first.Resolve<engine::platform::Preferences>();
    }
    EXPECT_TRUE(fs::is_regular_file(data / "preferences.dat")) << "written as the client ended, not when the last holder lets go";
    ClientTest::Client second({.scenarioJson = kScenario, .dataDirectory = data});
    EXPECT_TRUE(second.WaitForScreen(kHomeScreen)) << second.output();
    stillHeld.reset();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStorage, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) { return BrokenReplies::TestName(Cases()[info.param].name); });

}  // namespace
