// The Interrogator night action message in the table's form: each record present is taken
// (the capitalised keys of the fraudster, interrogator and researcher records read), the
// doctor may always protect one player, a record's missing list is empty, a missing answer
// stays none, and nothing is made for a record the message left out, whatever its type says.

#include "game_json_support.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

using namespace Mafia::Presentation::Main::InterrogatorGame::Players::Models;
namespace Hub = Mafia::Services::HubService::Models;
using Ids = std::vector<std::int64_t>;
using Type = Hub::InterrogatorNightActionType;

// Decodes and converts in one go, so a case fails both when a key is misread and when a record is
// mishandled.
InterrogatorGameNightActionModel Convert(const std::string& json) {
    return ConverToInterrogatorGameModel(GameJson::Decode<Hub::InterrogatorGameNightEventSignalrActionModel>(json));
}

// Counts the optional records that hold a value. A record added to the model has to be added to
// this list as well, or the test would not notice one made by mistake.
int Present(const InterrogatorGameNightActionModel& m) {
    // Ties references, so no record is copied.
    const auto members = std::tie(m.fraud, m.identifyRole, m.interrogate, m.investigateSide, m.mafiaAim,
                                  m.mafiaIntroduceItSelf, m.protectAgainstMafiaShoot, m.research, m.selectAction, m.trade);
    // The fold starts from 0 and adds 1 for each record held: a model with only fraud and research
    // set gives 2.
    return std::apply([](const auto&... member) { return (0 + ... + (member.has_value() ? 1 : 0)); }, members);
}

}  // namespace

TEST(InterrogatorNightConversion, EachRecordPresentIsTakenAndNothingElse) {
    struct Case {
        std::string json;
        // The exact number of records expected. It catches a record made without being in the
        // message, which `check` would not look for.
        int present;
        std::function<void(const InterrogatorGameNightActionModel&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"type": 6, "remainingSeconds": 12.5, "totalSeconds": 20,
             "protectAgainstMafiaShoot": {"possibleToSaveHimSelf": true, "protectedPlayerIds": [3]}})",
         1,
         [](const auto& m) {
             EXPECT_EQ(m.type, Type::ProtectAgainstMafiaShoot);
             EXPECT_FLOAT_EQ(m.remainingSeconds, 12.5f);
             EXPECT_FLOAT_EQ(m.totalSeconds, 20.0f);
             ASSERT_TRUE(m.protectAgainstMafiaShoot);
             // The message gives no count, so this 1 comes from the conversion.
             EXPECT_EQ(m.protectAgainstMafiaShoot->maxProtectionCount, 1);
             EXPECT_TRUE(m.protectAgainstMafiaShoot->possibleToSaveHimSelf);
             // Braces make a list holding the single id 3, not a list of three zeros.
             EXPECT_EQ(m.protectAgainstMafiaShoot->protectedPlayerIds, Ids{3});
         }},
        {R"({"type": 0, "mafiaIntroduceItSelf": {"voiceToken": "room-7"}})", 1,
         [](const auto& m) {
             // The assert stops this check before the record is read; it leaves only the lambda,
             // not the whole test.
             ASSERT_TRUE(m.mafiaIntroduceItSelf);
             // The message names a voice token but no players, and the missing list comes out
             // empty.
             EXPECT_TRUE(m.mafiaIntroduceItSelf->teamPlayers.empty());
             EXPECT_EQ(m.mafiaIntroduceItSelf->voiceToken, "room-7");
         }},
        {R"({"type": 5})", 0, [](const auto& m) { EXPECT_EQ(m.type, Type::Fraud); }},
        {R"({"type": 7, "investigateSide": {"investigatedPlayerId": 4}})", 1,
         [](const auto& m) {
             ASSERT_TRUE(m.investigateSide);
             EXPECT_EQ(m.investigateSide->investigatedPlayerId, 4);
             // No answer must stay apart from an answer of false, hence the test for a value and
             // not for its content.
             EXPECT_FALSE(m.investigateSide->shownAsMafia.has_value());
         }},
        {R"({"type": 5, "fraud": {"FraudingPlayerId": 8}, "interrogate": {"InterrogatedPlayerIds": [2, 6]},
             "research": {"ResearchingPlayerId": 9}})",
         3,
         [](const auto& m) {
             // Type 5 is Fraud, yet the other two records of the message are taken as well, so the
             // type does not choose between them.
             EXPECT_EQ(m.fraud->fraudingPlayerId, 8);
             // The extra parentheses keep the macro from splitting the list at its comma.
             EXPECT_EQ(m.interrogate->interrogatedPlayerIds, (Ids{2, 6}));
             EXPECT_EQ(m.research->researchingPlayerId, 9);
         }},
        {R"({"type": 4, "selectAction": {"availableActionTypes": [0, 2],
             "selectedActions": [{"actionType": 1, "rank": 2}]},
             "identifyRole": {"identifiedRoles": [{"playerId": 4, "rank": 1, "role": 7}]},
             "mafiaAim": {"mafiaAimedPlayers": [{"playerId": 5, "rank": 3}]},
             "trade": {"tradedPlayers": [{"playerId": 6, "isMafia": true}]}})",
         4,
         [](const auto& m) {
             ASSERT_EQ(m.selectAction->availableActionTypes.size(), 2u);
             // The second entry, 2 in the message, reads as Trade.
             EXPECT_EQ(m.selectAction->availableActionTypes[1], Mafia::Domain::Enums::InterrogatorGameMafiaActionType::Trade);
             // Sizes are asserted before an element is read, since indexing past the end of a
             // vector is undefined.
             ASSERT_EQ(m.selectAction->selectedActions.size(), 1u);
             EXPECT_EQ(m.selectAction->selectedActions[0].rank, 2);
             ASSERT_EQ(m.identifyRole->identifiedRoles.size(), 1u);
             // Role 7 in the message reads as Researcher.
             EXPECT_EQ(m.identifyRole->identifiedRoles[0].role, Mafia::Domain::Enums::InterrogatorGameRole::Researcher);
             ASSERT_EQ(m.mafiaAim->mafiaAimedPlayers.size(), 1u);
             EXPECT_EQ(m.mafiaAim->mafiaAimedPlayers[0].rank, 3);
             ASSERT_EQ(m.trade->tradedPlayers.size(), 1u);
             EXPECT_TRUE(m.trade->tradedPlayers[0].isMafia);
         }},
        {R"({"type": 8, "interrogate": {}, "selectAction": {}})", 2,
         [](const auto& m) {
             // An empty object still counts as a present record: both are made, with empty lists,
             // which is why this case expects 2.
             EXPECT_TRUE(m.interrogate->interrogatedPlayerIds.empty());
             EXPECT_TRUE(m.selectAction->availableActionTypes.empty());
             EXPECT_TRUE(m.selectAction->selectedActions.empty());
         }},
    };
    for (const auto& c : cases) {
        // Adds the message to any failure below, as the cases have no names.
        SCOPED_TRACE(c.json);
        const auto model = Convert(c.json);
        // Checked apart from `check`, so a surplus or lost record is reported even when the fields
        // looked at are right.
        EXPECT_EQ(Present(model), c.present);
        c.check(model);
    }
}
