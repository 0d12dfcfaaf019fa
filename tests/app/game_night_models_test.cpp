// The night messages of the three modes read from JSON as the server writes them: every night
// action type with its own state object, the lists whose absence reads as empty or as none,
// and the team introductions.

#include "game_json_support.hpp"

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfCommandoSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MasonIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/SerialKillerIntroduceItSelfRolePlayingSignalrModel.hpp"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Mafia::Services::HubService::Models;
using Mafia::Domain::Enums::CommadnoGameMafiaActionType;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameMafiaActionType;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Ids = std::vector<std::int64_t>;

using GameJson::Decode;

// Tells at compile time whether a member is a std::optional. PresentObjects uses it to separate
// state objects from plain fields such as the type and the times.
template <class T>
struct IsOptional : std::false_type {};
// Chosen only for a bare optional type; a const or reference type would fall back to the false
// case above, so callers strip those first.
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The names of the state objects a notice carries.
template <class T>
std::set<std::string> PresentObjects(const T& model) {
    // Works from the member descriptions of Boost.Describe, so T has to be a described type. The
    // names returned are those of the C++ members, which is why a row's key must match the
    // member's spelling exactly. A state object added to a described model is picked up here
    // without any edit.
    std::set<std::string> names;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    // Calls the lambda once for each described public member. D carries the member's name and a
    // pointer to it, through which the value is read from this model.
    boost::mp11::mp_for_each<Members>([&](auto D) {
        const auto& member = model.*D.pointer;
        // The member is seen through a const reference, so its type is stripped before the trait
        // is asked. The compile-time branch also keeps plain fields out: without it a time of 12.5
        // would convert to true and be listed as an object.
        if constexpr (IsOptional<std::remove_cvref_t<decltype(member)>>::value)
            if (member) names.insert(D.name);
    });
    // A set gives a fixed order, so the result can be compared without regard to the order of
    // declaration.
    return names;
}

// A notice of `type` carrying `object` under `key`: exactly that object is present and reads
// as `check` says.
template <class T>
struct NightCase {
    // The raw number as sent in the message. The rows of one table must cover 0 up to the row
    // count less one, which CheckNightCases verifies at the end.
    int type;
    // Serves twice: as the JSON key written into the message and as the member name expected back
    // from PresentObjects.
    const char* key;  // null: the action has no state object
    // JSON text pasted in as it stands, so it must be a complete object. It is not looked at when
    // the key is null.
    const char* object;
    // May be left empty, as in the rows without a state object; it is tested before being called.
    std::function<void(const T&)> check;
};

// Builds a message from each row, reads it and checks the common fields, the set of objects
// present and the row's own expectations. Afterwards it checks that the table as a whole leaves no
// action type out.
template <class T>
void CheckNightCases(const std::vector<NightCase<T>>& cases) {
    // Collects the type numbers seen, so that a repeated one makes the set smaller than the table.
    std::set<int> types;
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // For the hypnotist's row the finished text is
        // {"remainingSeconds":12.5,"totalSeconds":20,"type":9,"hypnotist":{"targetPlayerId":6}}.
        // Without a key it closes right after the type.
        std::string json = R"({"remainingSeconds":12.5,"totalSeconds":20,"type":)" + std::to_string(c.type);
        if (c.key) json += std::string(",\"") + c.key + "\":" + c.object;
        json += "}";
        const T notice = Decode<T>(json);
        EXPECT_EQ(static_cast<int>(notice.type), c.type);
        EXPECT_FLOAT_EQ(notice.remainingSeconds, 12.5f);
        EXPECT_FLOAT_EQ(notice.totalSeconds, 20.0f);
        // Equality of the sets works in both directions: the row's object must be there, and no
        // other object may appear beside it.
        EXPECT_EQ(PresentObjects(notice), c.key ? std::set<std::string>{c.key} : std::set<std::string>{});
        // Calling an empty std::function throws, so rows with nothing further to check are skipped
        // here.
        if (c.check) c.check(notice);
        types.insert(c.type);
    }
    // Every action type of the mode, each once.
    EXPECT_EQ(types.size(), cases.size());
    // The table needs at least one row, because begin() of an empty set may not be dereferenced.
    EXPECT_EQ(*types.begin(), 0);
    // Distinct whole numbers, as many as there are rows, with 0 as the lowest and the count less
    // one as the highest, leave no room for a gap. For the 39 RolePlaying rows that means exactly
    // 0 to 38.
    EXPECT_EQ(*types.rbegin(), static_cast<int>(cases.size()) - 1);
}

using RolePlayingNotice = RolePlayingGameNightEventSignalrActionModel;

// A new RolePlaying action needs a row with the next free number, here 39. Leaving a number out or
// using one twice fails the closing checks of CheckNightCases.
TEST(GameNightModels, EveryRolePlayingActionReadsIntoItsOwnState) {
    const std::vector<NightCase<RolePlayingNotice>> cases = {
        {0, "cop", R"({"blocked":false,"shownAsMafia":true,"targetPlayerId":7})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.cop->shownAsMafia, true);
             EXPECT_EQ(n.cop->targetPlayerId, 7);
         }},
        {1, "mentalist", R"({"blocked":false,"shownAsSameSide":false,"targetPlayerIds":[3,4]})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.mentalist->shownAsSameSide, false);
             EXPECT_EQ(n.mentalist->targetPlayerIds, (Ids{3, 4}));
         }},
        {2, "mortician", R"({"targetPlayerId":5,"targetPlayerRole":201})",
         [](const RolePlayingNotice& n) {
             // Roles travel as numbers, and 201 must read as SerialKiller. The numbers are not
             // consecutive, so a role's position in a list says nothing about its value.
             EXPECT_EQ(n.mortician->targetPlayerRole, RolePlayingGameRole::SerialKiller);
         }},
        {3, "neapolitan", R"({"shownAsVanillaCitizen":false,"targetPlayerId":0})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.neapolitan->shownAsVanillaCitizen, false);
             EXPECT_EQ(n.neapolitan->targetPlayerId, 0);  // user 0, not "nobody"
         }},
        {4, "vanillaCop", R"({"blocked":true})",
         [](const RolePlayingNotice& n) {
             // Only "blocked" is sent. The missing target and result must not be invented, nor may
             // their absence make the message unreadable.
             EXPECT_TRUE(n.vanillaCop->blocked);
             EXPECT_FALSE(n.vanillaCop->targetPlayerId);
             EXPECT_FALSE(n.vanillaCop->shownAsVanilla);
         }},
        {5, "roleblocker", R"({"targetPlayerId":9})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.roleblocker->targetPlayerId, 9); }},
        {6, "saboteur", R"({"blocked":false,"targetPlayerId":2})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.saboteur->targetPlayerId, 2); }},
        {7, "armorsmith", R"({"blocked":true,"targetPlayerId":1})",
         [](const RolePlayingNotice& n) { EXPECT_TRUE(n.armorsmith->blocked); }},
        {8, "gunsmith", R"({"blocked":false,"givedGunPlayers":[{"hasBullet":true,"playerId":3},{"playerId":4}]})",
         [](const RolePlayingNotice& n) {
             // The list itself may be none, so its presence is asserted before it is dereferenced,
             // and its size before it is indexed.
             ASSERT_TRUE(n.gunsmith->givedGunPlayers);
             ASSERT_EQ(n.gunsmith->givedGunPlayers->size(), 2u);
             EXPECT_TRUE((*n.gunsmith->givedGunPlayers)[0].hasBullet);
             EXPECT_FALSE((*n.gunsmith->givedGunPlayers)[1].hasBullet);  // a blank
             EXPECT_EQ((*n.gunsmith->givedGunPlayers)[1].playerId, 4);
         }},
        {9, "hypnotist", R"({"targetPlayerId":6})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.hypnotist->targetPlayerId, 6); }},
        {10, "jailkeeper", R"({})", [](const RolePlayingNotice& n) { EXPECT_FALSE(n.jailkeeper->targetPlayerId); }},
        {11, "cupid", R"({"blocked":false,"targetPlayerIds":[1,2]})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.cupid->targetPlayerIds, (Ids{1, 2})); }},
        {12, "masonizer", R"({"targetPlayerId":8})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.masonizer->targetPlayerId, 8); }},
        {13, "doctor", R"({"blocked":false,"maxProtectCount":2,"targetPlayerIds":[5]})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.doctor->maxProtectCount, 2);
             EXPECT_EQ(n.doctor->targetPlayerIds, (Ids{5}));
         }},
        {14, "necromancer", R"({"targetPlayerId":3})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.necromancer->targetPlayerId, 3); }},
        {15, "nostradamus", R"({"isMafia":true,"targetPlayerIds":[1,2,3]})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.nostradamus->isMafia, true);
             EXPECT_EQ(n.nostradamus->targetPlayerIds, (Ids{1, 2, 3}));
         }},
        {16, "tailor", R"({"targetPlayerId":4})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.tailor->targetPlayerId, 4); }},
        {17, "mafiaShot", R"({"rank":2,"shots":[{"rank":1,"targetPlayerId":7},{"rank":2,"targetPlayerId":8}]})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.mafiaShot->rank, 2);
             // Presence first, then size, then contents: each assertion makes the following line
             // valid to run.
             ASSERT_TRUE(n.mafiaShot->shots);
             ASSERT_EQ(n.mafiaShot->shots->size(), 2u);
             EXPECT_EQ((*n.mafiaShot->shots)[1].rank, 2);
             EXPECT_EQ((*n.mafiaShot->shots)[1].targetPlayerId, 8);
         }},
        {18, "serialKillerShot", R"({"rank":1,"shots":[]})",
         [](const RolePlayingNotice& n) {
             // A key sent with an empty list counts as a list that exists and has no entries.
             // Leaving the key out gives none instead, as the test of absent lists shows.
             ASSERT_TRUE(n.serialKillerShot->shots);
             EXPECT_TRUE(n.serialKillerShot->shots->empty());
         }},
        {19, "strongman", R"({"targetPlayerId":2})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.strongman->targetPlayerId, 2); }},
        {20, "vigilante", R"({"targetPlayerId":3})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.vigilante->targetPlayerId, 3); }},
        {21, "silencer", R"({"targetPlayerId":5})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.silencer->targetPlayerId, 5); }},
        {22, "yakuza", R"({"targetPlayerId":6})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.yakuza->targetPlayerId, 6); }},
        {23, "tracker", R"({"blocked":false,"shownPlayerIds":[4,9],"targetPlayerId":2})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.tracker->shownPlayerIds, (Ids{4, 9})); }},
        {24, "watcher", R"({"targetPlayerId":2})",
         [](const RolePlayingNotice& n) { EXPECT_TRUE(n.watcher->shownPlayerIds.empty()); }},
        {25, nullptr, nullptr, nullptr},  // the team communications draw nothing
        {26, nullptr, nullptr, nullptr},
        {27, nullptr, nullptr, nullptr},
        {28, "mafiaStrongMan", R"({"targetPlayerId":11})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.mafiaStrongMan->targetPlayerId, 11); }},
        {29, "mafiaDoctor", R"({"targetPlayerId":1})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.mafiaDoctor->targetPlayerId, 1); }},
        {30, "converter", R"({"blocked":true})", [](const RolePlayingNotice& n) { EXPECT_TRUE(n.converter->blocked); }},
        {31, "priest", R"({"targetPlayerId":2})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.priest->targetPlayerId, 2); }},
        {32, "roleGuesser", R"({"guessedRole":114,"targetPlayerId":3,"availableRoles":[114,115,127]})",
         [](const RolePlayingNotice& n) {
             // The three numbers 114, 115 and 127 must read as Doctor, Cop and Citizen, in the
             // order sent.
             EXPECT_EQ(n.roleGuesser->guessedRole, RolePlayingGameRole::Doctor);
             EXPECT_EQ(n.roleGuesser->availableRoles,
                       (std::vector{RolePlayingGameRole::Doctor, RolePlayingGameRole::Cop, RolePlayingGameRole::Citizen}));
         }},
        {33, "commando", R"({"targetPlayerId":4})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.commando->targetPlayerId, 4); }},
        {34, "guard", R"({"maxProtectCount":1,"targetPlayerIds":[6]})",
         [](const RolePlayingNotice& n) {
             EXPECT_EQ(n.guard->maxProtectCount, 1);
             EXPECT_EQ(n.guard->targetPlayerIds, (Ids{6}));
         }},
        {35, "fraudster", R"({"targetPlayerId":5})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.fraudster->targetPlayerId, 5); }},
        {36, "journalist", R"({"shownAsMafia":false,"targetPlayerId":8})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.journalist->shownAsMafia, false); }},
        {37, "interrogator", R"({"blocked":false,"targetPlayerIds":[2,3]})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.interrogator->targetPlayerIds, (Ids{2, 3})); }},
        {38, "researcher", R"({"targetPlayerId":7})",
         [](const RolePlayingNotice& n) { EXPECT_EQ(n.researcher->targetPlayerId, 7); }},
    };
    // All rows go through the shared check, so the times and the "no other object" rule are tested
    // for every action and need no mention in the rows.
    CheckNightCases(cases);
}

// Four lists read as empty when their key is absent; every other one reads as none, which the
// night views tell apart from an empty list.
TEST(GameNightModels, AbsentListsReadAsEmptyOnlyWhereTheyShould) {
    // Adjacent string literals are joined by the compiler, so the three pieces form one JSON text.
    // Twelve empty objects are sent under a single type, which also shows that reading an object
    // does not depend on the type number.
    const auto n = Decode<RolePlayingNotice>(
        R"({"type":34,"guard":{},"tracker":{},"watcher":{},"roleGuesser":{},)"
        R"("doctor":{},"cupid":{},"interrogator":{},"mentalist":{},"nostradamus":{},)"
        R"("mafiaShot":{},"serialKillerShot":{},"gunsmith":{}})");
    // These lists are plain vectors, so "not sent" and "sent empty" cannot be told apart
    // afterwards.
    EXPECT_TRUE(n.guard->targetPlayerIds.empty());
    EXPECT_TRUE(n.tracker->shownPlayerIds.empty());
    EXPECT_TRUE(n.watcher->shownPlayerIds.empty());
    EXPECT_TRUE(n.roleGuesser->availableRoles.empty());

    // Here the list is an optional, and the check is that it holds nothing. Turning one of these
    // into a plain vector would lose the distinction the night views rely on.
    EXPECT_FALSE(n.doctor->targetPlayerIds);
    EXPECT_FALSE(n.cupid->targetPlayerIds);
    EXPECT_FALSE(n.interrogator->targetPlayerIds);
    EXPECT_FALSE(n.mentalist->targetPlayerIds);
    EXPECT_FALSE(n.nostradamus->targetPlayerIds);
    EXPECT_FALSE(n.mafiaShot->shots);
    EXPECT_FALSE(n.serialKillerShot->shots);
    EXPECT_FALSE(n.gunsmith->givedGunPlayers);

    // The counterpart for the doctor: the key is sent with no entries, so the optional must hold a
    // list and that list must be empty.
    const auto empty = Decode<RolePlayingNotice>(R"({"type":13,"doctor":{"targetPlayerIds":[]}})");
    ASSERT_TRUE(empty.doctor->targetPlayerIds);
    EXPECT_TRUE(empty.doctor->targetPlayerIds->empty());
}

TEST(GameNightModels, TheMafiaStrongmansKeyReadsInEitherSpelling) {
    // The spellings vary in the letter M of "Man" and, in the last one, also in the first letter.
    // All three must land in the same member.
    for (const char* key : {"mafiaStrongMan", "mafiaStrongman", "MafiaStrongman"}) {
        SCOPED_TRACE(key);
        const auto n = Decode<RolePlayingNotice>(std::string(R"({"type":28,")") + key + R"(":{"targetPlayerId":4}})");
        // Without this the next line could dereference an empty optional when a spelling is not
        // recognised.
        ASSERT_TRUE(n.mafiaStrongMan);
        EXPECT_EQ(n.mafiaStrongMan->targetPlayerId, 4);
    }
}

using InterrogatorNotice = InterrogatorGameNightEventSignalrActionModel;

TEST(GameNightModels, EveryInterrogatorActionReadsIntoItsOwnState) {
    // Some members of these state objects begin with a capital and some do not. The rows send
    // "fraudingPlayerId" for FraudingPlayerId and "ResearchingPlayerId" for a member of the same
    // spelling, so the reader has to accept either case for the first letter.
    const std::vector<NightCase<InterrogatorNotice>> cases = {
        {0, "mafiaIntroduceItSelf", R"({"teamPlayers":[{"playerId":3,"role":5},{"playerId":4,"role":6}],"voiceToken":"t"})",
         [](const InterrogatorNotice& n) {
             ASSERT_EQ(n.mafiaIntroduceItSelf->teamPlayers.size(), 2u);
             // The second team member was sent with role 6, which must read as Nato in this mode's
             // own role enum.
             EXPECT_EQ(n.mafiaIntroduceItSelf->teamPlayers[1].role, InterrogatorGameRole::Nato);
             EXPECT_EQ(n.mafiaIntroduceItSelf->voiceToken, "t");
         }},
        {1, "trade", R"({"tradedPlayers":[{"playerId":6,"isMafia":false}]})",
         [](const InterrogatorNotice& n) {
             ASSERT_EQ(n.trade->tradedPlayers.size(), 1u);
             EXPECT_EQ(n.trade->tradedPlayers[0].playerId, 6);
         }},
        {2, "mafiaAim", R"({"mafiaAimedPlayers":[{"playerId":2,"rank":1}]})",
         [](const InterrogatorNotice& n) {
             ASSERT_EQ(n.mafiaAim->mafiaAimedPlayers.size(), 1u);
             EXPECT_EQ(n.mafiaAim->mafiaAimedPlayers[0].rank, 1);
         }},
        {3, "identifyRole", R"({"identifiedRoles":[{"playerId":2,"rank":1,"role":2}]})",
         [](const InterrogatorNotice& n) {
             ASSERT_EQ(n.identifyRole->identifiedRoles.size(), 1u);
             // The role is the number 2 in the message and must read as Doctor. Each mode has its
             // own enum, so role numbers may not be carried from one mode to another.
             EXPECT_EQ(n.identifyRole->identifiedRoles[0].role, InterrogatorGameRole::Doctor);
         }},
        {4, "selectAction", R"({"selectedActions":[{"actionType":2,"rank":1}],"availableActionTypes":[0,2]})",
         [](const InterrogatorNotice& n) {
             ASSERT_EQ(n.selectAction->selectedActions.size(), 1u);
             // Action numbers are decoded in two places: 2 becomes Trade in the selected action,
             // and the list 0, 2 becomes Aim, Trade in that order.
             EXPECT_EQ(n.selectAction->selectedActions[0].actionType, InterrogatorGameMafiaActionType::Trade);
             EXPECT_EQ(n.selectAction->availableActionTypes,
                       (std::vector{InterrogatorGameMafiaActionType::Aim, InterrogatorGameMafiaActionType::Trade}));
         }},
        {5, "fraud", R"({"fraudingPlayerId":0})", [](const InterrogatorNotice& n) { EXPECT_EQ(n.fraud->FraudingPlayerId, 0); }},
        {6, "protectAgainstMafiaShoot", R"({"possibleToSaveHimSelf":true,"protectedPlayerIds":[1]})",
         [](const InterrogatorNotice& n) {
             EXPECT_TRUE(n.protectAgainstMafiaShoot->possibleToSaveHimSelf);
             EXPECT_EQ(n.protectAgainstMafiaShoot->protectedPlayerIds, (Ids{1}));
         }},
        {7, "investigateSide", R"({})",
         [](const InterrogatorNotice& n) {
             // An empty object still makes the state present. The player and the result stay unset
             // until the server sends them, so presence of the state alone does not mean a choice
             // was made.
             EXPECT_FALSE(n.investigateSide->investigatedPlayerId);  // nothing investigated yet
             EXPECT_FALSE(n.investigateSide->shownAsMafia);
         }},
        {8, "interrogate", R"({"interrogatedPlayerIds":[3,5]})",
         [](const InterrogatorNotice& n) { EXPECT_EQ(n.interrogate->InterrogatedPlayerIds, (Ids{3, 5})); }},
        {9, "research", R"({"ResearchingPlayerId":4})",
         [](const InterrogatorNotice& n) { EXPECT_EQ(n.research->ResearchingPlayerId, 4); }},
    };
    // Ten rows, so the closing checks demand the types 0 to 9.
    CheckNightCases(cases);
}

using CommandoNotice = CommandoGameNightEventSignalrActionModel;

TEST(GameNightModels, EveryCommandoActionReadsIntoItsOwnState) {
    // Several rows read their first entry with at(0). On an empty list that throws, which
    // GoogleTest reports as a failure, so those rows need no separate size check; the rows that
    // index with brackets assert the size first.
    const std::vector<NightCase<CommandoNotice>> cases = {
        {0, "mafiaIntroduceItSelf", R"({"teamPlayers":[{"playerId":3,"role":4}],"voiceToken":""})",
         [](const CommandoNotice& n) {
             ASSERT_EQ(n.mafiaIntroduceItSelf->teamPlayers.size(), 1u);
             EXPECT_EQ(n.mafiaIntroduceItSelf->teamPlayers[0].role, CommandoGameRole::HostageTaker);
         }},
        {1, "takeHostage", R"({})", [](const CommandoNotice& n) { EXPECT_FALSE(n.takeHostage->takingHostagePlayerId); }},
        {2, "mafiaAim", R"({"mafiaAimedPlayers":[{"playerId":5,"rank":2}]})",
         [](const CommandoNotice& n) { EXPECT_EQ(n.mafiaAim->mafiaAimedPlayers.at(0).playerId, 5); }},
        {3, "identifyRole", R"({"identifiedRoles":[{"playerId":5,"rank":1,"role":7}]})",
         [](const CommandoNotice& n) { EXPECT_EQ(n.identifyRole->identifiedRoles.at(0).role, CommandoGameRole::Rifleman); }},
        {4, "selectAction", R"({"selectedActions":[{"actionType":1,"rank":1}]})",
         [](const CommandoNotice& n) {
             // The number 1 must read as IdentifyTheRole. The row sends no list of available
             // actions, and the selected one has to read without it.
             EXPECT_EQ(n.selectAction->selectedActions.at(0).actionType, CommadnoGameMafiaActionType::IdentifyTheRole);
         }},
        {5, "protectAgainstHostageTaker", R"({"maxProtectionCount":2,"protectedPlayerIds":[1,2]})",
         [](const CommandoNotice& n) {
             EXPECT_EQ(n.protectAgainstHostageTaker->maxProtectionCount, 2);
             EXPECT_EQ(n.protectAgainstHostageTaker->protectedPlayerIds, (Ids{1, 2}));
         }},
        {6, "protectAgainstMafiaShoot", R"({"hostage":true,"maxProtectionCount":1,"possibleToSaveHimSelf":false})",
         [](const CommandoNotice& n) {
             EXPECT_TRUE(n.protectAgainstMafiaShoot->hostage);
             // The row leaves the key of this list out, so the expectation is an empty list next
             // to the fields that were sent.
             EXPECT_TRUE(n.protectAgainstMafiaShoot->protectedPlayerIds.empty());
         }},
        {7, "citizenAim", R"({"hostage":false,"citizenAimingPlayerId":9})",
         [](const CommandoNotice& n) { EXPECT_EQ(n.citizenAim->citizenAimingPlayerId, 9); }},
        {8, "giveGun", R"({"givedGunPlayers":[{"playerId":2,"hasBullet":true},{"playerId":3,"hasBullet":false}]})",
         [](const CommandoNotice& n) {
             ASSERT_EQ(n.giveGun->givedGunPlayers.size(), 2u);
             // The two guns differ only in the bullet, so a reader that gave both the same value
             // would fail one of these lines.
             EXPECT_TRUE(n.giveGun->givedGunPlayers[0].hasBullet);
             EXPECT_FALSE(n.giveGun->givedGunPlayers[1].hasBullet);
         }},
        {9, "investigateSide", R"({"hostage":false,"investigatedPlayerId":4,"shownAsMafia":false})",
         [](const CommandoNotice& n) {
             EXPECT_EQ(n.investigateSide->investigatedPlayerId, 4);
             EXPECT_EQ(n.investigateSide->shownAsMafia, false);
         }},
    };
    // Ten rows again, covering 0 to 9; the numbers stand for other actions than in the
    // Interrogator table, so rows cannot be moved between them.
    CheckNightCases(cases);
}

TEST(GameNightModels, TeamIntroductionsReadTheirMembersAndRoom) {
    // RolePlaying team members carry their player under "id", while the Interrogator and Commando
    // messages use "playerId".
    const auto mafia = Decode<MafiaIntroduceItSelfRolePlayingSignalrModel>(
        R"({"players":[{"id":3,"role":0},{"id":5,"role":15}],"voiceToken":"room-a"})");
    ASSERT_EQ(mafia.players.size(), 2u);
    EXPECT_EQ(mafia.players[1].id, 5);
    // Role 15 must read as Silencer. The second entry is checked because its role is not 0, a
    // value that a default could also produce.
    EXPECT_EQ(mafia.players[1].role, RolePlayingGameRole::Silencer);
    EXPECT_EQ(mafia.voiceToken, "room-a");

    // The message has no players key at all and an empty voice token; both must come out empty
    // without a reading error.
    const auto killers = Decode<SerialKillerIntroduceItSelfRolePlayingSignalrModel>(R"({"voiceToken":""})");
    EXPECT_TRUE(killers.players.empty());  // a missing member list changes nothing
    EXPECT_TRUE(killers.voiceToken.empty());

    // Masons arrive as bare ids with no role beside them, and the introduction's times come in the
    // same message.
    const auto masons = Decode<MasonIntroduceItSelfRolePlayingSignalrModel>(
        R"({"playerIds":[2,8],"voiceToken":"room-m","remainingSeconds":14.5,"totalSeconds":20})");
    EXPECT_EQ(masons.playerIds, (Ids{2, 8}));
    EXPECT_FLOAT_EQ(masons.remainingSeconds, 14.5f);

    const auto interrogator = Decode<MafiaIntroduceItSelfInterrogatorSignalrModel>(R"({"voiceToken":"x"})");
    EXPECT_TRUE(interrogator.teamPlayers.empty());  // an empty team
    const auto commando = Decode<MafiaIntroduceItSelfCommandoSignalrModel>(
        R"({"teamPlayers":[{"playerId":1,"role":5}],"voiceToken":"y"})");
    // The size is asserted because the next line indexes the list.
    ASSERT_EQ(commando.teamPlayers.size(), 1u);
    EXPECT_EQ(commando.teamPlayers[0].role, CommandoGameRole::Godfather);
}

// SideOf is called with two role enums, RolePlaying and Commando, and both give their answer as a
// RolePlayingSide.
TEST(GameNightModels, RolesTellTheirSide) {
    using Mafia::Domain::Enums::RolePlayingSide;
    using Mafia::Domain::Enums::SideOf;
    // Pairs a role with the side it must belong to. The rows are a sample of two roles for each of
    // the three sides, not the complete set.
    struct Case {
        RolePlayingGameRole role;
        RolePlayingSide side;
    };
    for (const Case& c : std::vector<Case>{{RolePlayingGameRole::Godfather, RolePlayingSide::Mafia},
                                           {RolePlayingGameRole::Traitor, RolePlayingSide::Mafia},
                                           {RolePlayingGameRole::Necromancer, RolePlayingSide::Citizen},
                                           {RolePlayingGameRole::Journalist, RolePlayingSide::Citizen},
                                           {RolePlayingGameRole::Nostradamus, RolePlayingSide::Independent},
                                           {RolePlayingGameRole::SerialKiller, RolePlayingSide::Independent}}) {
        // The role is printed as its number, because a scoped enum has no stream output of its
        // own.
        EXPECT_EQ(SideOf(c.role), c.side) << static_cast<int>(c.role);
    }
    // Here the range 0 to 8 is walked in full, by raw number, so a role changing sides would be
    // noticed at once.
    for (int v = 0; v <= 8; ++v) {
        const bool mafia = v >= 4 && v <= 6;  // HostageTaker, Godfather, Nato
        // Only the values 4, 5 and 6 are expected on the Mafia side; 3 and 7 lie just outside and
        // must give Citizen. No Commando role in this range is expected to be Independent.
        EXPECT_EQ(SideOf(static_cast<CommandoGameRole>(v)), mafia ? RolePlayingSide::Mafia : RolePlayingSide::Citizen)
            << v;
    }
}

}  // namespace
