// The RolePlaying night action message in the table's form: each record present copied into
// the table's own record, the fraudster's and mafia strongman's odd names, lists of records
// made anew in order, lists the server left out read as empty, and every type passed on.

#include "game_json_support.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace Mafia::Presentation::Main::RolePlayingGame::Players::Models;
namespace Hub = Mafia::Services::HubService::Models;
using Ids = std::vector<std::int64_t>;

// Goes through the codec's reader and then the conversion, so an expectation below covers both
// steps. A text that fails to read is reported by Decode without stopping the test, and the
// conversion still runs on whatever model was filled.
RolePlayingGameNightActionModel Convert(const std::string& json) {
    return ConverToRolePlayingGameModel(GameJson::Decode<Hub::RolePlayingGameNightEventSignalrActionModel>(json));
}

// How many of the 36 records the model carries.
int Present(const RolePlayingGameNightActionModel& m) {
    // The tuple holds references, so no record is copied. The list is kept by hand: a record added
    // to the model has to be added here too, or Present will not count it.
    const auto members = std::tie(
        m.armorsmith, m.cop, m.cupid, m.doctor, m.gunsmith, m.hypnotist, m.jailkeeper, m.masonizer, m.mentalist,
        m.mortician, m.neapolitan, m.necromancer, m.nostradamus, m.roleblocker, m.saboteur, m.serialKillerShot,
        m.mafiaShot, m.silencer, m.strongman, m.tailor, m.tracker, m.vanillaCop, m.vigilante, m.watcher, m.yakuza,
        m.mafiaStrongman, m.mafiaDoctor, m.converter, m.priest, m.roleGuesser, m.commando, m.guard, m.interrogator,
        m.researcher, m.journalist, m.fraudster);
    // The records have different types, so a fold over the tuple does the counting in place of a
    // loop. It adds one for each optional that holds a value, starting from 0; a model with cop
    // and tailor gives 2.
    return std::apply([](const auto&... member) { return (0 + ... + (member.has_value() ? 1 : 0)); }, members);
}

}  // namespace

TEST(GameNightConversion, EachRecordPresentIsCopiedAndNothingElse) {
    // A message and the expectations on its converted form. How many records should be present is
    // not stored, but worked out from the text in the loop.
    struct Case {
        std::string json;
        std::function<void(const RolePlayingGameNightActionModel&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"type": 0, "remainingSeconds": 12.5, "totalSeconds": 20,
             "cop": {"blocked": false, "shownAsMafia": true, "targetPlayerId": 9}})",
         [](const auto& m) {
             EXPECT_EQ(m.type, Hub::RolePlayingGameNightActionType::InvestigateByCop);
             EXPECT_FLOAT_EQ(m.remainingSeconds, 12.5f);
             EXPECT_FLOAT_EQ(m.totalSeconds, 20.0f);
             ASSERT_TRUE(m.cop);
             EXPECT_EQ(m.cop->shownAsMafia, true);
             EXPECT_EQ(m.cop->targetPlayerId, 9);
         }},
        {R"({"type": 35, "fraudster": {"blocked": true, "targetPlayerId": 42}})",
         [](const auto& m) {
             // The id arrives as targetPlayerId and leaves as fraudingPlayerId; 42 must survive
             // the change of name.
             ASSERT_TRUE(m.fraudster);
             EXPECT_TRUE(m.fraudster->blocked);
             EXPECT_EQ(m.fraudster->fraudingPlayerId, 42);
         }},
        {R"({"type": 28, "mafiaStrongMan": {"targetPlayerId": 5}})",
         [](const auto& m) {
             // The message spells the key with a capital M in "Man", while the table's member has
             // a small one.
             ASSERT_TRUE(m.mafiaStrongman);
             EXPECT_EQ(m.mafiaStrongman->targetPlayerId, 5);
         }},
        {R"({"type": 38, "researcher": {"blocked": true, "targetPlayerId": 3}})",
         [](const auto& m) {
             ASSERT_TRUE(m.researcher);
             EXPECT_TRUE(m.researcher->blocked);
             EXPECT_EQ(m.researcher->targetPlayerId, 3);
         }},
        {R"({"type": 11, "cupid": {"blocked": false, "targetPlayerIds": [4, 2]}})",
         [](const auto& m) {
             ASSERT_TRUE(m.cupid);
             EXPECT_EQ(m.cupid->targetPlayerIds, (Ids{4, 2}));
         }},
        {R"({"type": 32, "roleGuesser": {"guessedRole": 3, "availableRoles": [1, 3], "targetPlayerId": 8}})",
         [](const auto& m) {
             ASSERT_TRUE(m.roleGuesser);
             EXPECT_EQ(m.roleGuesser->guessedRole, static_cast<RolePlayingGameRole>(3));
             // Only the size is checked here; the guessed role is compared through a cast of the
             // raw number 3.
             EXPECT_EQ(m.roleGuesser->availableRoles.size(), 2u);
             EXPECT_EQ(m.roleGuesser->targetPlayerId, 8);
         }},
        // The team communications carry no record; any type value passes unchanged.
        {R"({"type": 25, "remainingSeconds": 3, "totalSeconds": 30})",
         [](const auto& m) {
             // No record travels with this type, so Present must give 0 while the type and times
             // still come across.
             EXPECT_EQ(m.type, Hub::RolePlayingGameNightActionType::MafiaCommunication);
             EXPECT_FLOAT_EQ(m.remainingSeconds, 3.0f);
         }},
        {R"({"type": 99})", [](const auto& m) { EXPECT_EQ(static_cast<int>(m.type), 99); }},
    };
    for (const auto& c : cases) {
        // Adds the message text to any failure, including one raised inside a row's check.
        SCOPED_TRACE(c.json);
        const auto model = Convert(c.json);
        // A record is recognised by a colon, a space and an opening brace. The outer brace has no
        // colon before it and lists open with a bracket, so neither matches. Rows must keep that
        // space: written as ":{" a record would go unseen and 0 would be expected.
        const bool carriesOne = c.json.find(": {") != std::string::npos;
        EXPECT_EQ(Present(model), carriesOne ? 1 : 0);
        c.check(model);
    }

    // Every record the message carries is copied, whatever the type says.
    const auto both = Convert(R"({"type": 0, "cop": {"targetPlayerId": 1}, "tailor": {"targetPlayerId": 2}})");
    // Type 0 belongs to the cop, yet the tailor's record must come through as well, so the
    // conversion may not pick records by type.
    EXPECT_EQ(Present(both), 2);
    EXPECT_EQ(both.tailor->targetPlayerId, 2);
}

TEST(GameNightConversion, ListsOfRecordsAreMadeAnewInOrderAndMissingListsAreEmpty) {
    // The targets run 30, 10, 20, which is neither rising nor falling, so a list that was sorted
    // or reversed on the way would fail.
    const auto shots = Convert(R"({"type": 17, "mafiaShot": {"rank": 2, "shots": [
        {"rank": 1, "targetPlayerId": 30}, {"rank": 2, "targetPlayerId": 10}, {"rank": 3, "targetPlayerId": 20}]},
        "serialKillerShot": {"rank": 1}})");
    ASSERT_TRUE(shots.mafiaShot);
    EXPECT_EQ(shots.mafiaShot->rank, 2);
    ASSERT_EQ(shots.mafiaShot->shots.size(), 3u);
    EXPECT_EQ(shots.mafiaShot->shots[0].targetPlayerId, 30);
    EXPECT_EQ(shots.mafiaShot->shots[1].rank, 2);
    EXPECT_EQ(shots.mafiaShot->shots[2].targetPlayerId, 20);
    ASSERT_TRUE(shots.serialKillerShot);
    // The message gives this record a rank and no shots key. The result is an empty list inside a
    // present record.
    EXPECT_TRUE(shots.serialKillerShot->shots.empty());

    const auto guns = Convert(R"({"type": 8, "gunsmith": {"blocked": false, "givedGunPlayers": [
        {"hasBullet": true, "playerId": 6}, {"hasBullet": false, "playerId": 7}]}})");
    ASSERT_TRUE(guns.gunsmith);
    // The size is asserted before the indexing below, since reading past the end of a vector is
    // undefined.
    ASSERT_EQ(guns.gunsmith->givedGunPlayers.size(), 2u);
    EXPECT_TRUE(guns.gunsmith->givedGunPlayers[0].hasBullet);
    EXPECT_EQ(guns.gunsmith->givedGunPlayers[1].playerId, 7);
    EXPECT_FALSE(guns.gunsmith->givedGunPlayers[1].hasBullet);

    // Records whose lists the server left out: empty lists, not a failure.
    const auto bare = Convert(R"({"type": 13, "gunsmith": {"blocked": true}, "doctor": {"maxProtectCount": 2},
        "mentalist": {}, "nostradamus": {"isMafia": false}, "tracker": {"targetPlayerId": 4}})");
    // In the message model the gunsmith, doctor, mentalist and nostradamus lists can be none; the
    // table's form has plain lists, so none and empty become the same thing here. Code that needs
    // to tell them apart has to look at the message before conversion.
    EXPECT_TRUE(bare.gunsmith->givedGunPlayers.empty());
    EXPECT_EQ(bare.doctor->maxProtectCount, 2);
    EXPECT_TRUE(bare.doctor->targetPlayerIds.empty());
    EXPECT_TRUE(bare.mentalist->targetPlayerIds.empty());
    EXPECT_EQ(bare.nostradamus->isMafia, false);
    EXPECT_TRUE(bare.tracker->shownPlayerIds.empty());
    // A missing list must not cost the record its other fields: target 4 is still there.
    EXPECT_EQ(bare.tracker->targetPlayerId, 4);
}
