// The sound settings and their events, the typed preferences wrapper and the lookup table.

#include "persistence_support.hpp"

#include "Scripts/DataAccess/PersistentDictionary.hpp"
#include "Scripts/DataAccess/SharedPreferencesService.hpp"
#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace PersistenceTest {

// A small described struct for the typed preferences, which store it as JSON text.
struct Reservation {
    std::string name;
    std::int32_t seats = 0;
};
// The description gives the JSON its field names, so renaming a member changes the stored text.
// Reservation{"lobby", 4} becomes {"name":"lobby","seats":4}.
BOOST_DESCRIBE_STRUCT(Reservation, (), (name, seats))

namespace {

using Mafia::DataAccess::SharedPreferencesService;
using Mafia::DataAccess::SharedPrefsKeys;
using Mafia::Domain::Settings::GeneralSettings;
using Mafia::Services::Settings::SettingsService;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// --- volumes -----------------------------------------------------------------------------------

using VolumeGetter = float (GeneralSettings::*)() const;
using VolumeSetter = void (GeneralSettings::*)(float);
using VolumeEvent = engine::Event<float, float> GeneralSettings::*;
using ServiceEvent = engine::Event<float, float> SettingsService::*;
// One row per volume, made of pointers to members, so a single loop can run the same checks on all
// the volumes. The two events are those of the record and of the service for the same volume.
struct Volume {
    const char* name;
    VolumeGetter get;
    VolumeSetter set;
    VolumeEvent recordEvent;
    ServiceEvent serviceEvent;
};
const Volume kVolumes[] = {
    {"music", &GeneralSettings::musicVolume, &GeneralSettings::set_musicVolume, &GeneralSettings::musicVolumeChanged,
     &SettingsService::musicVolumeChanged},
    {"sound effects", &GeneralSettings::soundEffectVolume, &GeneralSettings::set_soundEffectVolume,
     &GeneralSettings::soundEffectVolumeChanged, &SettingsService::soundEffectVolumeChanged},
    {"narrator", &GeneralSettings::narratorVolume, &GeneralSettings::set_narratorVolume,
     &GeneralSettings::narratorVolumeChanged, &SettingsService::narratorVolumeChanged},
};

class SettingsTest : public testing::Test {
protected:
    // Declared before the storage, which takes its path on construction and must be gone before
    // the directory is removed.
    TemporaryDirectory temp;
    Storage storage{temp.path()};
};

TEST_F(SettingsTest, VolumeChangesRaiseOnTheRecordThenOnTheService) {
    SettingsService service(storage.repository);
    auto& record = *service.generalSettings();
    for (const auto& volume : kVolumes) {
        SCOPED_TRACE(volume.name);
        // Each handler notes what it got and what the record held by then: stored first, then raised.
        std::vector<std::string> seen;
        const auto note = [&](const char* who) {
            // Captures the label by value because it is a parameter of the outer lambda and is
            // gone once that returns. The rest is captured by reference and outlives the handler.
            return [&, who](float o, float n) {
                const float held = (record.*volume.get)();
                seen.push_back(std::string(who) + " " + std::to_string(o) + "->" + std::to_string(n) + " held " +
                               std::to_string(held));
            };
        };
        // The scoped subscriptions end with each pass of the loop. They are declared after the
        // list they write to, so they are released before it is destroyed.
        auto onRecord = (record.*volume.recordEvent).SubscribeScoped(note("record"));
        auto onService = (service.*volume.serviceEvent).SubscribeScoped(note("service"));

        (record.*volume.set)(1.0f);  // its value already: nothing
        EXPECT_TRUE(seen.empty());
        (record.*volume.set)(0.5f);
        // The change from 1 to 0.5 reaches one handler on each side, exactly once. The "held" part
        // shows that the new value was already in the record when the events were raised.
        EXPECT_THAT(seen, UnorderedElementsAre("record 1.000000->0.500000 held 0.500000",
                                               "service 1.000000->0.500000 held 0.500000"));
    }
    EXPECT_EQ(record.musicVolume(), 0.5f);
    EXPECT_EQ(record.soundEffectVolume(), 0.5f);
    EXPECT_EQ(record.narratorVolume(), 0.5f);
}

TEST_F(SettingsTest, FirstRunStoresFullVolumesAndOnlySaveKeepsChanges) {
    // Kept outside the blocks so that the later runs can be compared with the first run's record.
    std::string id;
    {
        SettingsService first(storage.repository);
        const auto& record = *first.generalSettings();
        EXPECT_EQ(record.musicVolume(), 1.0f);
        EXPECT_EQ(record.soundEffectVolume(), 1.0f);
        EXPECT_EQ(record.narratorVolume(), 1.0f);
        ASSERT_EQ(storage.repository->GetAll<GeneralSettings>().size(), 1u);
        id = *record.entityId;
        first.generalSettings()->set_musicVolume(0.3f);  // set, not saved
    }
    storage.Relaunch();
    {
        SettingsService second(storage.repository);
        EXPECT_EQ(*second.generalSettings()->entityId, id);
        // The volume is 1 again, not 0.3, because the first run never saved. The matching id shows
        // that the stored record was read back and no new one was made.
        EXPECT_EQ(second.generalSettings()->musicVolume(), 1.0f);
        second.generalSettings()->set_musicVolume(0.3f);
        second.generalSettings()->set_narratorVolume(0.0f);
        second.Save();
    }
    storage.Relaunch();
    SettingsService third(storage.repository);
    EXPECT_EQ(*third.generalSettings()->entityId, id);
    EXPECT_EQ(third.generalSettings()->musicVolume(), 0.3f);
    EXPECT_EQ(third.generalSettings()->soundEffectVolume(), 1.0f);
    EXPECT_EQ(third.generalSettings()->narratorVolume(), 0.0f);
    // Three runs still share a single record; a service that inserted on each start would leave
    // three.
    EXPECT_EQ(storage.repository->GetAll<GeneralSettings>().size(), 1u);
}

TEST_F(SettingsTest, ServiceGoneRecordStillUsable) {
    std::shared_ptr<GeneralSettings> record;
    {
        SettingsService service(storage.repository);
        record = service.generalSettings();
    }
    // Without the handlers being removed, this setter would call into a service that no longer
    // exists.
    record->set_musicVolume(0.1f);  // the service's handlers left with it
    EXPECT_EQ(record->musicVolumeChanged.count(), 0u);
}

TEST_F(SettingsTest, MissingVolumesKeepTheirDefaults) {
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // Plants an index and a record by hand. The key's spelling is part of the stored format: under
    // another spelling the service would not find this record, and the id check below would fail.
    storage.preferences->SetString("MafiaGeneralSettings.entitiyList", "[\"" + id + "\"]");
    storage.preferences->SetString("MafiaGeneralSettings-" + id,
                                   "{\"EntityId\":\"" + id + "\",\"soundEffectVolume\":0.75,\"extra\":[1]}");
    SettingsService service(storage.repository);
    EXPECT_EQ(*service.generalSettings()->entityId, id);
    // The text has no music volume, so the default of 1 stays, while the sound effect volume takes
    // the stored 0.75. The unknown "extra" field does no harm.
    EXPECT_EQ(service.generalSettings()->musicVolume(), 1.0f);
    EXPECT_EQ(service.generalSettings()->soundEffectVolume(), 0.75f);
}

// --- typed preferences --------------------------------------------------------------------------------

class SharedPreferencesTest : public testing::Test {
protected:
    TemporaryDirectory temp;
    Storage storage{temp.path()};
    // Works on the same preferences object as the storage, so the tests can read the raw text
    // behind each typed value, and the repository's records lie in the same place.
    SharedPreferencesService prefs{storage.serializer, storage.preferences};
};

TEST_F(SharedPreferencesTest, WritesEachKindAsText) {
    prefs.Set("flag", true);
    prefs.Set("off", false);
    prefs.Set("count", std::int32_t{-42});
    prefs.Set("ratio", 0.5f);
    prefs.Set("tiny", 1.0e-7f);
    // A string literal converts to bool more readily than to std::string in overload resolution.
    // The check below, that the text itself is stored and not "True", guards against that.
    prefs.Set("name", "متن");
    // A named key is stored under its enumerator's name, so the same entry can be reached by the
    // text "IsLoggedIn".
    prefs.Set(SharedPrefsKeys::IsLoggedIn, true);
    prefs.Set("reservation", Reservation{"lobby", 4});
    prefs.Sets("seats", std::int64_t{7});

    const auto& raw = *storage.preferences;
    EXPECT_EQ(raw.GetString("flag"), "True");
    EXPECT_EQ(raw.GetString("off"), "False");
    EXPECT_EQ(raw.GetString("count"), "-42");
    EXPECT_EQ(raw.GetString("ratio"), "0.5");  // a '.' whatever the device's language
    EXPECT_EQ(raw.GetString("tiny"), "1e-07");
    EXPECT_EQ(raw.GetString("name"), "متن");
    EXPECT_EQ(raw.GetString("IsLoggedIn"), "True");
    EXPECT_EQ(raw.GetString("reservation"), "{\"name\":\"lobby\",\"seats\":4}");
    EXPECT_EQ(raw.GetString("seats"), "7");

    EXPECT_EQ(prefs.Get<Reservation>("reservation")->seats, 4);
    EXPECT_EQ(prefs.Gets<std::int64_t>("seats", 0), 7);
    EXPECT_FLOAT_EQ(prefs.Get("tiny", 0.0f), 1.0e-7f);
}

TEST_F(SharedPreferencesTest, ReadsStoredTextsOrFallsBackToTheDefault) {
    // One stored text with the result expected for each type. A text that does not fit a type
    // gives the default: "12" is no bool, so true stays; "1,5" is no number, so 9 and 2.5 stay.
    // "2147483648" is one above the largest 32-bit integer, so the int falls back to 9 while the
    // float accepts it.
    struct Case {
        const char* stored;  // null: key missing
        bool asBool;
        std::int32_t asInt;
        float asFloat;
    };
    // Defaults: true, 9, 2.5
    const Case cases[] = {
        {nullptr, true, 9, 2.5f},  {"", true, 9, 2.5f},         {"True", true, 9, 2.5f},
        {"False", false, 9, 2.5f}, {" false ", false, 9, 2.5f}, {"TRUE", true, 9, 2.5f},
        {"12", true, 12, 12.0f},   {"+12", true, 12, 12.0f},    {"-0.25", true, 9, -0.25f},
        {"1,5", true, 9, 2.5f},    {"abc", true, 9, 2.5f},      {"2147483648", true, 9, 2147483648.0f},
        {"3.", true, 9, 3.0f},     {"12abc", true, 9, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<missing>");
        // Clears the previous row, so that a null text really means a missing key.
        storage.preferences->DeleteAll();
        if (c.stored) storage.preferences->SetString("k", c.stored);
        EXPECT_EQ(prefs.Get("k", true), c.asBool);
        EXPECT_EQ(prefs.Get("k", std::int32_t{9}), c.asInt);
        EXPECT_FLOAT_EQ(prefs.Get("k", 2.5f), c.asFloat);
        // An empty text reads as the fallback just like a missing key, yet Exists still reports it
        // as present. Only Exists tells the two apart.
        EXPECT_EQ(prefs.Get("k", "fallback"), c.stored && *c.stored ? c.stored : "fallback");
        EXPECT_EQ(prefs.Get<Reservation>("k"), std::nullopt);  // none of these is a Reservation
        EXPECT_EQ(prefs.Exists("k"), c.stored != nullptr);
    }
}

TEST_F(SharedPreferencesTest, NamedKeysDeleteAndDeleteAll) {
    prefs.Set(SharedPrefsKeys::AccessToken, "a");
    prefs.Set(SharedPrefsKeys::GuestAccountReservation, "g");
    EXPECT_TRUE(storage.preferences->HasKey("AccessToken"));
    EXPECT_EQ(prefs.Get(SharedPrefsKeys::GuestAccountReservation, ""), "g");
    prefs.Delete(SharedPrefsKeys::AccessToken);
    EXPECT_FALSE(prefs.Exists(SharedPrefsKeys::AccessToken));
    EXPECT_TRUE(prefs.Exists("GuestAccountReservation"));

    storage.repository->Insert(std::make_shared<GeneralSettings>());
    // The settings record lives in the same preferences, so clearing them empties the repository's
    // view of it as well.
    prefs.DeleteAll();  // records of the repository go too
    EXPECT_EQ(storage.preferences->size(), 0u);
    EXPECT_TRUE(storage.repository->GetAll<GeneralSettings>().empty());
    EXPECT_TRUE(prefs.Save());
}

// --- the lookup table ----------------------------------------------------------------------------------

struct Style final : Mafia::DataAccess::IValue<bool> {
    Style(bool key, std::string color) : key(key), color(std::move(color)) {}
    // The table compares this with the key it is asked for.
    bool id() const override { return key; }
    bool key;
    std::string color;
};

struct StyleTable final : Mafia::DataAccess::PersistentDictionary<bool, Style> {
    // Open to the test, which swaps the list between lookups to see which answers were remembered.
    std::vector<std::shared_ptr<Style>> entries;
    // Returns the live list by reference, so a changed answer would show up at once if the table
    // searched again.
    const std::vector<std::shared_ptr<Style>>& values() const override { return entries; }
};

TEST(PersistentDictionaryTest, FirstMatchIsRememberedAndSoIsAMiss) {
    StyleTable table;
    table.entries = {std::make_shared<Style>(true, "blue"), std::make_shared<Style>(true, "red")};
    // Both entries have the key true; the first in the list wins.
    EXPECT_EQ(table.Get(true)->color, "blue");
    EXPECT_EQ(table.Get(false), nullptr);

    // The list now holds a match for false and none for true. Both earlier answers stand all the
    // same: null for false, and blue for true.
    table.entries = {std::make_shared<Style>(false, "green")};
    EXPECT_EQ(table[false], nullptr);  // the miss stays a miss
    EXPECT_EQ(table[true]->color, "blue");
}

}  // namespace
}  // namespace PersistenceTest
