// The two record stores (one file per record, one preference entry per record with an index),
// the repository over them, and what happens to records that cannot be read.

#include "persistence_support.hpp"

#include "Scripts/DataAccess/EntityId.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"
#include "Scripts/Domain/Registration/TempEmailRegistrationCredential.hpp"
#include "Scripts/Domain/Registration/TempMobileRegistrationCredential.hpp"
#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Domain/Settings/HomeOfferSettings.hpp"
#include "engine/platform/Files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>

namespace PersistenceTest {
namespace {

using Mafia::DataAccess::DataAccessConfiguration;
using Mafia::DataAccess::FileStoreDataService;
using Mafia::DataAccess::IStoreDataService;
using Mafia::DataAccess::PreferencesStoreDataService;
using Mafia::Domain::Account::OAuthTokens;
using Mafia::Domain::PendingRequests::PendingRequest;
using Mafia::Domain::PendingRequests::RequestMethod;
using Mafia::Domain::Settings::GeneralSettings;
using Mafia::Domain::Settings::SpecialOfferSetting;
using Mafia::Domain::Settings::StarterPacksSetting;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Well-formed GUIDs, because the file store refuses to save under any other id. Their hyphens also
// test how a file name is split into entity name and id.
constexpr const char* kId1 = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kId2 = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* kId3 = "16fd2706-8baf-433b-82eb-8c7fada847da";

// A file that cannot be read gives the same empty text as an empty file, so a caller that cares
// must check for existence itself.
std::string ReadText(const std::filesystem::path& path) {
    std::error_code error;
    return engine::platform::ReadWholeFile(path, error).value_or("");
}

// Collects the number inside each record, not its entity id, in the order the store returned them.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<SpecialOfferSetting>>& records) {
    std::vector<std::int32_t> out;
    for (const auto& r : records) out.push_back(r->id);
    return out;
}

// --- both stores behave alike -----------------------------------------------------------------

enum class StoreKind { File, Preferences };

// Runs every test below once per store. Both stores exist in the same Storage, and the parameter
// picks the one under test.
class EitherStore : public testing::TestWithParam<StoreKind> {
protected:
    // Looks the store up on each call. After a relaunch this gives the store of the new run, where
    // a kept reference would still mean the old one.
    IStoreDataService& store() {
        if (GetParam() == StoreKind::File) return *storage.fileStore;
        return *storage.preferencesStore;
    }
    // Puts a text where the store keeps the record, as a damaged device would hold it.
    void Plant(const std::string& entityName, const std::string& id, const std::string& text) {
        if (GetParam() == StoreKind::File) {
            // The write returns an error that is false on success, hence ASSERT_FALSE.
            ASSERT_FALSE(engine::platform::WriteFileAtomically(
                storage.entitiesFolder() / (entityName + "-" + id + ".json"), text));
        } else {
            // The preferences store finds its records through the index, so the id must be planted
            // there too. This replaces the whole index with that one id.
            storage.preferences->SetString(PreferencesStoreDataService::IndexKey(entityName), "[\"" + id + "\"]");
            storage.preferences->SetString(PreferencesStoreDataService::RecordKey(entityName, id), text);
        }
    }
    bool StillHeld(const std::string& entityName, const std::string& id) {
        if (GetParam() == StoreKind::File)
            return std::filesystem::exists(storage.entitiesFolder() / (entityName + "-" + id + ".json"));
        // The id can remain in two places here, the record's own key and the index. Either one
        // counts as still held, so a removal that forgets the index is noticed.
        return storage.preferences->HasKey(PreferencesStoreDataService::RecordKey(entityName, id)) ||
               storage.preferences->GetString(PreferencesStoreDataService::IndexKey(entityName)).find(id) !=
                   std::string::npos;
    }

    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

// The lambda names each run after its store, so a failure shows which one it came from.
INSTANTIATE_TEST_SUITE_P(Stores, EitherStore, testing::Values(StoreKind::File, StoreKind::Preferences),
                         [](const auto& info) { return info.param == StoreKind::File ? "File" : "Preferences"; });

TEST_P(EitherStore, SavesLoadsReplacesAndDeletes) {
    auto& s = store();
    s.Save("Probe", kId1, SpecialOfferSetting(7));
    s.Save("Probe", kId2, SpecialOfferSetting(8));
    // A second entity name in the same store shows that loads and deletes stay within their own
    // name.
    s.Save("Other", kId3, SpecialOfferSetting(99));

    EXPECT_EQ(s.Load<SpecialOfferSetting>("Probe", kId1)->id, 7);
    EXPECT_THAT(Ids(s.LoadAll<SpecialOfferSetting>("Probe")), UnorderedElementsAre(7, 8));

    s.Save("Probe", kId1, SpecialOfferSetting(9));  // the same id again: replaced, not added
    EXPECT_EQ(s.Load<SpecialOfferSetting>("Probe", kId1)->id, 9);
    EXPECT_THAT(Ids(s.LoadAll<SpecialOfferSetting>("Probe")), UnorderedElementsAre(9, 8));

    s.Delete("Probe", kId1);
    s.Delete("Probe", kId1);  // not stored any more: no error
    const auto fallback = std::make_shared<SpecialOfferSetting>(-5);
    // Compares pointers: the caller gets back the very fallback it passed in. With no fallback, as
    // in the next check, a missing record gives null.
    EXPECT_EQ(s.Load<SpecialOfferSetting>("Probe", kId1, fallback), fallback);
    EXPECT_EQ(s.Load<SpecialOfferSetting>("Probe", kId3), nullptr);  // another entity name's id
    EXPECT_THAT(Ids(s.LoadAll<SpecialOfferSetting>("Probe")), ElementsAre(8));
    EXPECT_THAT(Ids(s.LoadAll<SpecialOfferSetting>("Other")), ElementsAre(99));
    EXPECT_TRUE(s.LoadAll<SpecialOfferSetting>("Nothing").empty());
}

TEST_P(EitherStore, DeleteAllTakesTheFilteredIdsOrEverything) {
    for (const char* id : {kId1, kId2, kId3}) store().Save("Probe", id, SpecialOfferSetting(1));
    store().Save("Other", kId1, SpecialOfferSetting(2));

    // The filter returns true for ids to remove. Ids 1 and 3 go and id 2 stays.
    store().DeleteAll("Probe", [](const std::string& id) { return id == kId1 || id == kId3; });
    EXPECT_EQ(store().LoadAll<SpecialOfferSetting>("Probe").size(), 1u);
    EXPECT_NE(store().Load<SpecialOfferSetting>("Probe", kId2), nullptr);

    // A null filter means no restriction, so what is left under this name goes as well.
    store().DeleteAll("Probe", nullptr);
    EXPECT_TRUE(store().LoadAll<SpecialOfferSetting>("Probe").empty());
    EXPECT_EQ(store().LoadAll<SpecialOfferSetting>("Other").size(), 1u);  // untouched
}

TEST_P(EitherStore, RecordsOutliveTheRun) {
    store().Save("Probe", kId1, SpecialOfferSetting(42));
    storage.Relaunch();
    EXPECT_EQ(store().Load<SpecialOfferSetting>("Probe", kId1)->id, 42);
}

// A record that does not read as its type is absent: logged, removed, and the store goes on.
TEST_P(EitherStore, UnreadableRecordIsLoggedRemovedAndSkipped) {
    // Broken in different ways: cut-off JSON, a field of the wrong type, an array, a JSON null, no
    // text at all, and bytes that are not valid UTF-8.
    for (const std::string bad : {"{\"id\": 7", "{\"id\":\"seven\"}", "[1,2,3]", "null", "", "\xff\xfe"}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        // The id must be logged in this round; lines from the round before would satisfy the check
        // as well.
        storage.debugger->lines.clear();
        Plant("Probe", kId1, bad);

        EXPECT_EQ(store().Load<SpecialOfferSetting>("Probe", kId1), nullptr);
        EXPECT_TRUE(storage.debugger->Contains(kId1));
        EXPECT_FALSE(StillHeld("Probe", kId1));

        // Planted again because the load above has removed it. This time LoadAll has to cope with
        // it.
        Plant("Probe", kId1, bad);
        EXPECT_TRUE(store().LoadAll<SpecialOfferSetting>("Probe").empty());
        store().Save("Probe", kId1, SpecialOfferSetting(3));  // and the place can be used again
        EXPECT_EQ(store().Load<SpecialOfferSetting>("Probe", kId1)->id, 3);
        store().Delete("Probe", kId1);
    }
}

// --- the file store ------------------------------------------------------------------------------

class FileStore : public testing::Test {
protected:
    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

TEST_F(FileStore, KeepsOneJsonFilePerRecordUnderEntities) {
    auto request = std::make_shared<PendingRequest>();
    request->id = "abc";
    request->method = RequestMethod::Post;
    request->url = "https://example.test/api/v1/Games/Get?x=1";
    // Insert gives the request its entity id, so the file name below can only be built after this
    // call.
    storage.repository->Insert(request);

    const auto file = storage.entitiesFolder() / ("PendingRequest-" + *request->entityId + ".json");
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    // Compares the whole text, so the field names and the method written as the number 1 are held
    // fixed along with the values.
    EXPECT_EQ(ReadText(file),
              "{\"entityId\":\"" + *request->entityId +
                  "\",\"id\":\"abc\",\"method\":1,\"url\":\"https://example.test/api/v1/Games/Get?x=1\"}");
}

TEST_F(FileStore, ListsOnlyItsOwnRecordsAndKeepsHyphenatedIdsWhole) {
    auto& files = *storage.fileStore;
    files.Save("PendingRequest", kId1, PendingRequest{});
    const auto folder = storage.entitiesFolder();
    // Near misses beside the one real record: another entity name, another extension, an id that
    // is no GUID, and a temporary file of the kind an unfinished write leaves behind.
    for (const std::string& stray :
         {std::string("Other-") + kId2 + ".json", std::string("PendingRequest-") + kId2 + ".txt",
          std::string("PendingRequest-not-a-guid.json"), std::string("PendingRequest-") + kId3 + ".json.tmp-Ab12Cd"})
        ASSERT_FALSE(engine::platform::WriteFileAtomically(folder / stray, "{}"));
    // A directory with a perfectly formed record name, which must not be taken for a record
    // either.
    std::filesystem::create_directory(folder / (std::string("PendingRequest-") + kId3 + ".json"));

    std::vector<std::string> seen;
    // The filter serves as a probe: it notes each id the store offers and returns false, so
    // nothing is deleted.
    files.DeleteAll("PendingRequest", [&](const std::string& id) {
        seen.push_back(id);
        return false;
    });
    // The id arrives whole. Cutting the file name at its last hyphen would give just the final
    // twelve digits.
    EXPECT_THAT(seen, ElementsAre(kId1));
    EXPECT_EQ(files.LoadAll<PendingRequest>("PendingRequest").size(), 1u);
}

// An id that is not a GUID never becomes part of a path.
TEST_F(FileStore, RejectsIdsThatAreNotGuidsBeforeTouchingFiles) {
    // A file outside the entities folder whose survival and unchanged text are checked at the end.
    const auto outside = temp.path() / "data" / "escaped.json";
    ASSERT_FALSE(engine::platform::WriteFileAtomically(outside, "{\"id\":1}"));
    auto& files = *storage.fileStore;
    // The ids range from plain parent paths to near GUIDs: one digit short, a slash in place of a
    // hyphen, and a valid GUID with a path after it.
    for (const std::string id : {"../escaped", "..", "", "a/b", "0f8fad5b-d9cb-469f-a165-70867728950", "*",
                                 "0f8fad5b/d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e/.."}) {
        SCOPED_TRACE(id);
        // Saving reports a bad id with an exception, whereas loading treats it as a missing record
        // and deleting does nothing.
        EXPECT_THROW(files.Save("Probe", id, SpecialOfferSetting(1)), std::invalid_argument);
        EXPECT_EQ(files.Load<SpecialOfferSetting>("Probe", id), nullptr);
        files.Delete("Probe", id);
    }
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::is_empty(storage.entitiesFolder()));

    // Through the repository: the id is rejected and nothing is written.
    auto request = std::make_shared<PendingRequest>();
    // Insert would replace this id with a new one. Update keeps the caller's id, so this is the
    // way a bad one can reach the store.
    request->entityId = "../../escaped";
    EXPECT_THROW(storage.repository->Update(request), std::invalid_argument);
    EXPECT_EQ(ReadText(outside), "{\"id\":1}");
}

// --- the preferences store -------------------------------------------------------------------------

class PreferencesStore : public testing::Test {
protected:
    // Returns a marker for a missing key, so that "no index" cannot be confused with an index of
    // "" or "[]".
    std::string Index(const std::string& entityName) {
        const auto key = PreferencesStoreDataService::IndexKey(entityName);
        return storage.preferences->HasKey(key) ? storage.preferences->GetString(key) : "<missing>";
    }

    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

TEST_F(PreferencesStore, KeepsTheRecordUnderItsKeyAndAnIndexInFirstSavedOrder) {
    auto& repository = *storage.repository;
    auto first = repository.Insert(std::make_shared<GeneralSettings>());
    const std::string id1 = *first->entityId;
    EXPECT_EQ(Index("MafiaGeneralSettings"), "[\"" + id1 + "\"]");
    EXPECT_EQ(storage.preferences->GetString("MafiaGeneralSettings-" + id1),
              "{\"entityId\":\"" + id1 + "\",\"musicVolume\":1,\"soundEffectVolume\":1,\"narratorVolume\":1}");

    auto second = repository.Insert(std::make_shared<GeneralSettings>());
    const std::string id2 = *second->entityId;
    first->set_musicVolume(0.25f);
    repository.Update(first);  // saved again: the index keeps one copy of its id, in its place
    // Saving the first record again neither moves its id to the end nor lists it twice.
    EXPECT_EQ(Index("MafiaGeneralSettings"), "[\"" + id1 + "\",\"" + id2 + "\"]");
    EXPECT_EQ(storage.preferences->GetString("MafiaGeneralSettings-" + id1),
              "{\"entityId\":\"" + id1 + "\",\"musicVolume\":0.25,\"soundEffectVolume\":1,\"narratorVolume\":1}");

    repository.DeleteAll<GeneralSettings>();
    // Deleting the last record leaves an empty index behind; the index key itself is not removed.
    EXPECT_EQ(Index("MafiaGeneralSettings"), "[]");
    EXPECT_FALSE(storage.preferences->HasKey("MafiaGeneralSettings-" + id1));
    EXPECT_FALSE(storage.preferences->HasKey("MafiaGeneralSettings-" + id2));
}

TEST_F(PreferencesStore, IndexWithoutRecordsMeansNone) {
    auto& prefs = *storage.preferences;
    struct Case {
        const char* name;
        // No value means that the key is not written at all, which is a different case from a key
        // holding an empty text.
        std::optional<std::string> index;
    };
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"empty text", ""}, Case{"empty array", "[]"},
                          Case{"ghost id", std::string("[\"") + kId2 + "\"]"}, Case{"not an array", "{oops"},
                          Case{"null and empty ids", "[null,\"\"]"}}) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        if (c.index) prefs.SetString(PreferencesStoreDataService::IndexKey("Probe"), *c.index);
        EXPECT_TRUE(storage.preferencesStore->LoadAll<SpecialOfferSetting>("Probe").empty());
        // After each bad or missing index a save must make the store usable again. The load then
        // finds just the new record, whatever the index held before.
        storage.preferencesStore->Save("Probe", kId1, SpecialOfferSetting(5));  // a fresh index works
        EXPECT_THAT(Ids(storage.preferencesStore->LoadAll<SpecialOfferSetting>("Probe")), ElementsAre(5));
    }
}

TEST_F(PreferencesStore, IndexIdWhoseRecordIsMissingIsSkipped) {
    storage.preferencesStore->Save("Probe", kId1, SpecialOfferSetting(1));
    storage.preferencesStore->Save("Probe", kId2, SpecialOfferSetting(2));
    // Removes the record directly in the preferences, so the index still lists its id. Loading
    // must pass over it and still return the second record.
    storage.preferences->DeleteKey(PreferencesStoreDataService::RecordKey("Probe", kId1));
    EXPECT_THAT(Ids(storage.preferencesStore->LoadAll<SpecialOfferSetting>("Probe")), ElementsAre(2));
}

// A damaged preferences file: the engine starts it empty, the records read as none.
TEST_F(PreferencesStore, DamagedPreferencesFileStartsWithNoRecords) {
    storage.repository->Insert(std::make_shared<GeneralSettings>());
    storage.Relaunch();
    const auto file = storage.preferencesFile();
    std::string text = ReadText(file);
    // The next line changes a byte in the middle, which needs a text that is not empty.
    ASSERT_FALSE(text.empty());
    // Flips one bit, so the file keeps its length and only its content is damaged.
    text[text.size() / 2] ^= 0x20;
    // Lets go of the open preferences before the damaged text is written, so the next launch has
    // to read the file anew.
    storage.preferences.reset();
    ASSERT_FALSE(engine::platform::WriteFileAtomically(file, text));
    storage.Launch();

    EXPECT_EQ(storage.preferences->loadResult(), engine::platform::PreferencesLoad::Recovered);
    EXPECT_TRUE(storage.repository->GetAll<GeneralSettings>().empty());
    // Starting empty is not enough: new records must be accepted after the recovery too.
    EXPECT_NE(storage.repository->Insert(std::make_shared<GeneralSettings>()), nullptr);
}

// --- the repository --------------------------------------------------------------------------------

class RepositoryTest : public testing::Test {
protected:
    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

TEST_F(RepositoryTest, InsertGivesEachRecordANewLowerCaseGuid) {
    // Checks the grouping 8-4-4-4-12 and lower-case digits, and no particular GUID version.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        auto record = std::make_shared<SpecialOfferSetting>(i);
        record->entityId = "given by the caller";  // replaced
        const auto returned = storage.repository->Insert(record);
        // Insert changes the caller's own object and returns it, so both pointers see the new id.
        EXPECT_EQ(returned, record);
        ASSERT_TRUE(record->entityId.has_value());
        EXPECT_TRUE(std::regex_match(*record->entityId, guid)) << *record->entityId;
        ids.insert(*record->entityId);
    }
    // A set drops duplicates, so a size of 20 means that the ids all differ.
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(storage.repository->GetAll<SpecialOfferSetting>().size(), 20u);
}

TEST_F(RepositoryTest, UpdateWithoutAnIdFailsAndStoresNothing) {
    // A missing id and an empty one are separate cases and must fail alike.
    for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto record = std::make_shared<SpecialOfferSetting>(3);
        record->entityId = id;
        // Caught by hand instead of with EXPECT_THROW because the message is compared too, letter
        // for letter.
        try {
            storage.repository->Update(record);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "entityIs is invalid.");
        }
    }
    EXPECT_TRUE(storage.repository->GetAll<SpecialOfferSetting>().empty());
    // No key at all was written, so the failure came before the index was touched.
    EXPECT_EQ(storage.preferences->size(), 0u);
}

TEST_F(RepositoryTest, UpdateOfAnUnstoredIdCreatesItAndGetFindsIt) {
    auto record = std::make_shared<StarterPacksSetting>(1);
    record->entityId = kId1;
    // Update writes under the given id whether or not a record exists there, so it can also create
    // one.
    storage.repository->Update(record);
    EXPECT_EQ(storage.repository->Get<StarterPacksSetting>(kId1)->id, 1);
    const auto fallback = std::make_shared<StarterPacksSetting>(-1);
    EXPECT_EQ(storage.repository->Get<StarterPacksSetting>(kId2, fallback), fallback);
}

// DeleteAll with nothing given removes every record of the type; with records given, only those.
template <class T>
void CheckDeleteAll(Mafia::DataAccess::IRepository& repository) {
    // Runs the same steps for any record type that can be default-constructed. Four records are
    // inserted, and deleting records 0 and 2 must leave exactly 1 and 3.
    std::vector<std::shared_ptr<T>> records;
    for (int i = 0; i < 4; ++i) records.push_back(repository.Insert(std::make_shared<T>()));
    repository.DeleteAll(std::vector<std::shared_ptr<T>>{records[0], records[2]});
    std::set<std::string> left;
    for (const auto& r : repository.template GetAll<T>()) left.insert(*r->entityId);
    EXPECT_EQ(left, (std::set<std::string>{*records[1]->entityId, *records[3]->entityId}));

    auto unsaved = std::make_shared<T>();  // no id: matches nothing
    // The list is not empty but matches nothing. It must not be taken for "nothing given", which
    // would remove the two records still stored.
    repository.DeleteAll(std::vector<std::shared_ptr<T>>{unsaved});
    EXPECT_EQ(repository.template GetAll<T>().size(), 2u);

    repository.Delete(records[1]);
    EXPECT_EQ(repository.template GetAll<T>().size(), 1u);
    repository.template DeleteAll<T>();
    EXPECT_TRUE(repository.template GetAll<T>().empty());
}

// The record type chooses the store: PendingRequest is kept in files and SpecialOfferSetting in
// preferences, so the two tests cover both.
TEST_F(RepositoryTest, DeleteAllInTheFileStore) { CheckDeleteAll<PendingRequest>(*storage.repository); }
TEST_F(RepositoryTest, DeleteAllInThePreferencesStore) { CheckDeleteAll<SpecialOfferSetting>(*storage.repository); }

// The entity names and stores are the stored format: a change would lose every stored record.
TEST_F(RepositoryTest, EachRecordTypeHasItsEntityNameAndStore) {
    const auto& config = *storage.configuration;
    const std::shared_ptr<IStoreDataService> file = storage.fileStore;
    const std::shared_ptr<IStoreDataService> prefs = storage.preferencesStore;
    // One expected mapping from a record type to its stored name and store.
    struct Row {
        const DataAccessConfiguration::Config& config;
        const char* name;
        std::shared_ptr<IStoreDataService> store;
    };
    for (const Row& row : {
             Row{config.GetConfig<OAuthTokens>(), "OAuthTokens", prefs},
             Row{config.GetConfig<PendingRequest>(), "PendingRequest", file},
             Row{config.GetConfig<Mafia::Domain::Registration::TempEmailRegistrationCredential>(),
                 "TempEmailRegistrationCredential", prefs},
             Row{config.GetConfig<Mafia::Domain::Registration::TempMobileRegistrationCredential>(),
                 "TempMobileRegistrationCredential", prefs},
             Row{config.GetConfig<GeneralSettings>(), "MafiaGeneralSettings", prefs},
             Row{config.GetConfig<SpecialOfferSetting>(), "SpecialOfferSetting", prefs},
             Row{config.GetConfig<StarterPacksSetting>(), "StarterPacksSetting", prefs},
         }) {
        EXPECT_EQ(row.config.entityName, row.name);
        // Compares pointers, so it must be the storage's own store object and not merely one of
        // the same kind.
        EXPECT_EQ(row.config.storeDataService, row.store) << row.name;
    }
    // A type without a configuration is an error; no default name or store is made up for it.
    EXPECT_THROW(config.GetConfig<int>(), std::out_of_range);
}

TEST_F(RepositoryTest, ConfigurationNeedsOneStoreOfEachKind) {
    using Stores = std::vector<std::shared_ptr<IStoreDataService>>;
    EXPECT_THROW(DataAccessConfiguration(Stores{storage.fileStore}), std::invalid_argument);
    EXPECT_THROW(DataAccessConfiguration(Stores{storage.preferencesStore}), std::invalid_argument);
    // A second store of the same kind is refused as well, since it would be unclear which one
    // should hold the records.
    EXPECT_THROW(DataAccessConfiguration(Stores{storage.fileStore, storage.preferencesStore, storage.fileStore}),
                 std::invalid_argument);
}

TEST(EntityIdText, GuidFormOnly) {
    EXPECT_TRUE(Mafia::DataAccess::IsGuidText(Mafia::DataAccess::NewEntityId()));
    // Upper-case digits are accepted, although new ids are made in lower case.
    EXPECT_TRUE(Mafia::DataAccess::IsGuidText("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // Each text breaks the form in its own way: empty, one digit short, one digit too many, a
    // hyphen one place late, a letter beyond f, and braces around it.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                            "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g",
                            "{0f8fad5b-d9cb-469f-a165-70867728950}"})
        EXPECT_FALSE(Mafia::DataAccess::IsGuidText(bad)) << bad;
}

}  // namespace
}  // namespace PersistenceTest
