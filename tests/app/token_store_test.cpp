// The token store: first-run migration of the older preference texts, updates in place,
// invalidation, expiry, and the token pair's protection at rest.

#include "persistence_support.hpp"

#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
#include "engine/platform/Files.hpp"

#include <gtest/gtest.h>

namespace PersistenceTest {
namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;
using Mafia::DataAccess::PreferencesStoreDataService;
using Mafia::Domain::Account::OAuthTokens;
using Mafia::Services::Infrastructure::ServerTime;
using Mafia::Services::UserToken::UserTokenService;

// The middle segment is a distinctive plain phrase, so a test can search stored text for that
// fragment as well as for the whole token.
constexpr const char* kAccess = "eyJhbGciOiJIUzI1NiJ9.access-token-text.c2lnbmF0dXJl";
constexpr const char* kRefresh = "refresh-token-text-0123456789";

// A failed read comes back as empty text and its error is dropped. A caller that searches the
// result for something that must be absent has to assert first that it is not empty, or the search
// passes for the wrong reason.
std::string ReadText(const std::filesystem::path& path) {
    std::error_code error;
    return engine::platform::ReadWholeFile(path, error).value_or("");
}

// Members are built in declaration order and destroyed in reverse, and each relies on those above
// it: the clock must exist before it is installed, and the directory before the storage opened in
// it. Tests play an application start by calling storage.Relaunch() and then Make(), so whatever
// the second service knows came from storage and not from the first service's memory.
class TokenStore : public testing::Test {
protected:
    // Server time is set three minutes away from the device clock, so an expiry worked out from
    // the device's own time would miss the exact comparisons below. The difference is static and
    // outlives the fixture, which is why TearDown resets it for the tests that follow.
    void SetUp() override { ServerTime::differenceTicks = TimeSpan::FromMinutes(3).ticks(); }
    void TearDown() override { ServerTime::Reset(); }

    // Each call builds a separate service over the same repository and preferences. The storage
    // must be prepared before the call, because the service is expected to find an existing record
    // or the older texts there.
    std::unique_ptr<UserTokenService> Make() {
        return std::make_unique<UserTokenService>(storage.repository, storage.preferences);
    }
    // Reads the raw preference text under the record's key, going round the repository, so a test
    // sees the form at rest and not the opened pair. The tokens must already have an entityId, as
    // it is dereferenced here.
    std::string StoredText(const OAuthTokens& tokens) {
        return storage.preferences->GetString(PreferencesStoreDataService::RecordKey("OAuthTokens", *tokens.entityId));
    }

    // A wall clock at +03:30, as on the players' phones.
    ManualDeviceClock clock{*DateTime::FromParts({2026, 12, 27, 16, 4, 56, 1234567}, 210)};
    // The manual clock stands still until a test moves it. Two readings of ServerTime::now()
    // within a test are therefore equal, and expiry times can be compared exactly instead of
    // within a tolerance.
    ScopedDeviceClock useClock{clock};
    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

TEST_F(TokenStore, FirstRunStoresAnEmptyPairExpiringInOneSecond) {
    const DateTime now = ServerTime::now();
    // The service is made after the reading of now; with the clock standing still, the expiry must
    // be that very instant plus one second.
    auto service = Make();
    const auto tokens = service->tokens();
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->accessToken, "");
    EXPECT_EQ(tokens->refreshToken, "");
    EXPECT_EQ(tokens->expireTime, now + TimeSpan::FromSeconds(1));
    ASSERT_EQ(storage.repository->GetAll<OAuthTokens>().size(), 1u);
    // The held pair and the stored record must share one id, otherwise later updates would go to a
    // record other than the one loaded at the next start.
    EXPECT_EQ(*storage.repository->GetAll<OAuthTokens>().front()->entityId, *tokens->entityId);

    storage.Relaunch();  // a record exists now: nothing new is made
    EXPECT_EQ(*Make()->tokens()->entityId, *tokens->entityId);
    EXPECT_EQ(storage.repository->GetAll<OAuthTokens>().size(), 1u);
}

TEST_F(TokenStore, FirstRunTakesTheOlderPreferenceTextsAndLeavesThem) {
    // The older texts go in before the service is made and while no OAuthTokens record exists,
    // which is the state that leads to migration.
    storage.preferences->SetString("AccessToken", kAccess);
    storage.preferences->SetString("RefreshToken", kRefresh);
    auto service = Make();
    EXPECT_EQ(service->tokens()->accessToken, kAccess);
    EXPECT_EQ(service->tokens()->refreshToken, kRefresh);
    EXPECT_EQ(storage.preferences->GetString("AccessToken"), kAccess);
    EXPECT_EQ(storage.preferences->GetString("RefreshToken"), kRefresh);

    // Never read again while a record exists.
    service->Set("new-access", "new-refresh", ServerTime::now(), 3600);
    // The older preferences still hold kAccess at this point, so reading "new-access" after the
    // relaunch shows that the record wins over them.
    storage.Relaunch();
    EXPECT_EQ(Make()->tokens()->accessToken, "new-access");
}

TEST_F(TokenStore, SetUpdatesTheHeldRecordInPlace) {
    auto service = Make();
    const auto held = service->tokens();
    const DateTime at = ServerTime::now();
    service->Set(kAccess, kRefresh, at, 86400);
    // This compares the pointers, not the contents: code that kept the pair from an earlier
    // tokens() call must see the new values through it.
    EXPECT_EQ(service->tokens(), held);
    EXPECT_EQ(held->accessToken, kAccess);
    // The lifetime is given in seconds and counted from the time passed in: 86400 seconds is one
    // day after at.
    EXPECT_EQ(held->expireTime, at + TimeSpan::FromDays(1));

    const auto all = storage.repository->GetAll<OAuthTokens>();
    // One record with the held id means that Set updated the stored pair; an insert would have
    // left two.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->entityId, held->entityId);
    EXPECT_EQ(all.front()->refreshToken, kRefresh);
    EXPECT_EQ(all.front()->expireTime, held->expireTime);
}

TEST_F(TokenStore, SetWithNoRecordHeldInsertsOne) {
    storage.repository->DeleteAll<OAuthTokens>();
    auto service = Make();
    // Making the service stored a first-run pair, so the record is deleted again and the held
    // pointer cleared. Only then does Set start with nothing in memory and nothing in the
    // repository.
    storage.repository->DeleteAll<OAuthTokens>();
    service->set_tokens(nullptr);
    service->Set(kAccess, kRefresh, ServerTime::now(), 60);
    ASSERT_NE(service->tokens(), nullptr);
    const auto all = storage.repository->GetAll<OAuthTokens>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->entityId, service->tokens()->entityId);
}

TEST_F(TokenStore, InvalidateClearsOnlyTheAccessToken) {
    auto service = Make();
    service->Set(kAccess, kRefresh, ServerTime::now(), 600);
    // Remembered so that the reloaded pair can show that invalidation left the expiry alone.
    const DateTime expiry = service->tokens()->expireTime;
    service->InvalidateAccessToken();
    // An invalidated token is nullopt, which differs from the empty text that a first-run pair
    // carries.
    EXPECT_EQ(service->tokens()->accessToken, std::nullopt);

    storage.Relaunch();
    const auto reloaded = Make()->tokens();
    EXPECT_EQ(reloaded->accessToken, std::nullopt);  // stored as absent, not as ""
    EXPECT_EQ(reloaded->refreshToken, kRefresh);
    EXPECT_EQ(reloaded->expireTime, expiry);
}

TEST_F(TokenStore, InvalidateWithNoPairDoesNothing) {
    auto service = Make();
    service->set_tokens(nullptr);
    EXPECT_NO_THROW(service->InvalidateAccessToken());
    EXPECT_EQ(service->tokens(), nullptr);
    // With no pair the service counts as expired even at a threshold of zero seconds, so a caller
    // can ask without checking for null first.
    EXPECT_TRUE(service->Expired(ServerTime::now(), 0));
}

TEST_F(TokenStore, ExpiredAroundTheTwoDayThreshold) {
    // In seconds: 2 * 86400 = 172800.
    constexpr std::int32_t kTwoDays = 172800;
    auto service = Make();
    const DateTime now = ServerTime::now();
    struct Case {
        const char* name;
        TimeSpan expiresIn;
        bool expired;
    };
    // The threshold is inclusive: a pair is expired once the time left is two days or less. With
    // exactly 172800 seconds left the answer is true, and a single tick more turns it to false.
    for (const Case& c :
         {Case{"already past", -TimeSpan::FromHours(1), true}, Case{"within a day", TimeSpan::FromHours(20), true},
          Case{"exactly two days", TimeSpan::FromDays(2), true},
          Case{"two days and a tick", TimeSpan::FromDays(2) + TimeSpan(1), false},
          Case{"three days", TimeSpan::FromDays(3), false}}) {
        SCOPED_TRACE(c.name);
        // The expiry is written straight into the held pair without saving. The service and the
        // pair must then give the same answer, which the two checks below compare.
        service->tokens()->expireTime = now + c.expiresIn;
        EXPECT_EQ(service->Expired(now, kTwoDays), c.expired);
        EXPECT_EQ(service->tokens()->Expired(now, kTwoDays), c.expired);
    }
    // The expiry compares instants: a pair set on another UTC offset expires at the same moment.
    service->Set(kAccess, kRefresh, now.ToOffset(0), 3 * 86400);
    // Three days are left, more than the two-day threshold. One day later exactly two are left,
    // which the inclusive threshold counts as expired.
    EXPECT_FALSE(service->Expired(now, kTwoDays));
    EXPECT_TRUE(service->Expired(now + TimeSpan::FromDays(1), kTwoDays));
}

// The secrets are sealed at rest: neither the preferences file nor the log holds the tokens.
TEST_F(TokenStore, StoredPairHoldsNoTokenTextAndReadsBack) {
    auto service = Make();
    service->Set(kAccess, kRefresh, ServerTime::now(), 3600);
    const std::string stored = StoredText(*service->tokens());
    // The prefix marks a sealed text, as opposed to a plain JSON record, which starts with a
    // brace.
    EXPECT_TRUE(stored.starts_with("enc1:")) << "not sealed";
    // The file itself is searched next, so the preferences have to be written out first.
    ASSERT_TRUE(storage.preferences->Save());

    const std::string file = ReadText(storage.preferencesFile());
    // Without this guard an unreadable or empty file would pass each search below.
    ASSERT_FALSE(file.empty());
    // Fragments are searched along with the whole tokens, so a text that was only split or cut
    // short is noticed too.
    for (const std::string& secret : {std::string(kAccess), std::string(kRefresh), std::string("access-token-text"),
                                      std::string("refresh-token")}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(storage.debugger->Contains(secret)) << secret;
    }

    storage.Relaunch();
    const auto reloaded = Make()->tokens();
    EXPECT_EQ(reloaded->accessToken, kAccess);
    EXPECT_EQ(reloaded->refreshToken, kRefresh);
    // The first service still holds the pair it set, which serves as the expected value for the
    // reloaded one.
    EXPECT_EQ(reloaded->expireTime, service->tokens()->expireTime);
}

TEST_F(TokenStore, PlainRecordIsReadAndSealedAtItsNextSave) {
    const std::string id = "16fd2706-8baf-433b-82eb-8c7fada847da";
    // A record in the plain form, built by hand so that the stored text is known to the letter and
    // can be compared after reading.
    const std::string plain = "{\"entityId\":\"" + id + "\",\"accessToken\":\"" + kAccess + "\",\"refreshToken\":\"" +
                              kRefresh + "\",\"expireTime\":\"2026-12-30T10:00:00.0000000+03:30\"}";
    // A record is found through this list of ids, so both the list and the record have to be
    // written. The key's spelling is the stored one: correcting it here would leave the record
    // unfound.
    storage.preferences->SetString("OAuthTokens.entitiyList", "[\"" + id + "\"]");
    storage.preferences->SetString("OAuthTokens-" + id, plain);

    auto service = Make();
    const auto tokens = service->tokens();
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(*tokens->entityId, id);
    EXPECT_EQ(tokens->accessToken, kAccess);
    EXPECT_EQ(StoredText(*tokens), plain);  // reading changes nothing

    // Saving is what turns the record into its sealed form; loading it left the plain text as it
    // was.
    storage.repository->Update(tokens);
    const std::string sealed = StoredText(*tokens);
    EXPECT_NE(sealed, plain);
    EXPECT_EQ(sealed.find(kAccess), std::string::npos);
    // Read back through the repository, to show that the newly sealed text still opens to the same
    // pair.
    const auto again = storage.repository->Get<OAuthTokens>(id);
    EXPECT_EQ(again->accessToken, kAccess);
    EXPECT_EQ(again->refreshToken, kRefresh);
    EXPECT_TRUE(again->expireTime.IsIdentical(tokens->expireTime));
}

// A pair that no longer opens (the key was lost, the text was damaged or moved to another
// record's key) is removed, and the start goes on with a new empty pair: sign-in needed.
TEST_F(TokenStore, PairThatNoLongerOpensIsDroppedAndTheStartGoesOn) {
    // Each case damages the stored pair in its own way, given the storage and the preference key
    // of the record. What must follow is the same for all of them and is checked in the loop.
    struct Case {
        const char* name;
        std::function<void(Storage&, const std::string& key)> damage;
    };
    const Case cases[] = {
        {"key replaced",
         [](Storage& s, const std::string&) {
             // The path is fetched before the relaunch, and the file is overwritten after it, so
             // the next service made is the one that meets the unusable key. WriteFileAtomically
             // returns an error that tests false on success, hence ASSERT_FALSE.
             const auto keyFile = s.keyStore->keyFilePath();
             s.Relaunch();
             ASSERT_FALSE(engine::platform::WriteFileAtomically(keyFile, "short"));  // wrong size: a new key
         }},
        {"text damaged",
         [](Storage& s, const std::string& key) {
             std::string text = s.preferences->GetString(key);
             // One character in the middle is swapped, leaving the length and the "enc1:" prefix
             // intact. Choosing 'B' when it is already 'A' makes sure that the text really
             // changes.
             char& c = text[text.size() / 2];
             c = c == 'A' ? 'B' : 'A';
             s.preferences->SetString(key, text);
         }},
        {"not our form", [](Storage& s, const std::string& key) { s.preferences->SetString(key, "garbage"); }},
        {"sealed for another record",
         [](Storage& s, const std::string& key) {
             // This text is properly sealed, but under another record's id. Copying it to this key
             // must not make it readable here, even though nothing in it is damaged.
             auto other = std::make_shared<OAuthTokens>("x", "y", ServerTime::now(), 1);
             other->entityId = "0f8fad5b-d9cb-469f-a165-70867728950e";
             s.preferencesStore->Save("OAuthTokens", *other->entityId, *other);
             s.preferences->SetString(key, s.preferences->GetString("OAuthTokens-" + *other->entityId));
             // The helper record is removed again, so that the single record expected at the end
             // is the new empty pair.
             s.preferencesStore->Delete("OAuthTokens", *other->entityId);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the preferences are emptied to let each begin with a
        // first run.
        storage.preferences->DeleteAll();
        std::string oldId;
        {
            // The first service lives only in this block. It is gone before the damage is done,
            // and just the record's id is carried on.
            auto service = Make();
            service->Set(kAccess, kRefresh, ServerTime::now(), 3600);
            oldId = *service->tokens()->entityId;
        }
        const std::string key = PreferencesStoreDataService::RecordKey("OAuthTokens", oldId);
        c.damage(storage, key);
        // Cleared after the damage, so the log checks below see only what the next start writes.
        storage.debugger->lines.clear();

        auto next = Make();
        ASSERT_NE(next->tokens(), nullptr);
        // A new id shows that the pair was replaced, not repaired under the old key.
        EXPECT_NE(*next->tokens()->entityId, oldId);
        EXPECT_EQ(next->tokens()->accessToken, "");
        EXPECT_FALSE(storage.preferences->HasKey(key));
        // The log must name the record that was dropped without giving away its token.
        EXPECT_TRUE(storage.debugger->Contains(key));
        EXPECT_FALSE(storage.debugger->Contains(kAccess));
        EXPECT_EQ(storage.repository->GetAll<OAuthTokens>().size(), 1u);
    }
}

}  // namespace
}  // namespace PersistenceTest
