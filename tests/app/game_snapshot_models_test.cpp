// The game snapshots of the three modes read from JSON as the server writes them: whole
// snapshots field by field, then the phase data and the values whose absence means something.

#include "game_snapshot_samples.hpp"

#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Services::HubService::Models;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;
using Ids = std::vector<std::int64_t>;

// One const serializer serves the Decode calls of all tests; they share no changing state through
// it, so their order does not matter.
const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;

// Turns a whole snapshot text into a model. A failed read is recorded with the serializer's error
// text and a default T comes back, so the calling test goes on without touching an empty optional.
// After such a failure the caller's own expectations usually fail too; the first message is the
// one to read. T must be default constructible.
template <class T>
T Decode(const std::string& json) {
    std::string error;
    std::optional<T> model = serializer.Deserialize<T>(json, &error);
    // EXPECT and not ASSERT: a fatal assertion expands to a bare return, which does not compile in
    // a function that returns a value.
    EXPECT_TRUE(model) << error;
    return model ? *model : T{};
}

// A snapshot whose current phase is this event object.
template <class T>
typename T::GameModel::EventModel DecodeEvent(const std::string& eventJson) {
    // The event text must be a complete object. {"type":12} becomes
    // {"game":{"id":"g","event":{"type":12}}}, where the two added braces close the game and the
    // snapshot.
    const T snapshot = Decode<T>(R"({"game":{"id":"g","event":)" + eventJson + "}}");
    EXPECT_TRUE(snapshot.game.event);
    // A missing event has already failed the expectation above, so the default event only keeps
    // the caller running. The event is returned by value because the snapshot ends with this call.
    return snapshot.game.event.value_or(typename T::GameModel::EventModel{});
}

// Optionals and list sizes are checked with ASSERT before they are dereferenced or indexed, since
// going on would read something that is not there. Plain values use EXPECT, so one run shows all
// the fields that differ.
TEST(GameSnapshotModels, ARolePlayingSnapshotReadsWhole) {
    const auto m = Decode<RolePlayingGameSignalrModel>(SnapshotSamples::kRolePlaying);

    ASSERT_TRUE(m.player);
    EXPECT_EQ(m.player->role, RolePlayingGameRole::Nostradamus);
    EXPECT_FALSE(m.player->traded);
    EXPECT_TRUE(m.player->hasGun);
    // Comparing with false passes only for a side that is present and false. EXPECT_FALSE on the
    // optional would ask whether it is empty, and so would fail for this seat.
    EXPECT_EQ(m.player->nostradamusAsMafia, false);  // sided with the citizens, not undecided
    EXPECT_FALSE(m.player->canKillAsExploder);
    EXPECT_TRUE(m.player->canKillAsSamurai);
    EXPECT_FALSE(m.moderator);

    const auto& game = m.game;
    EXPECT_EQ(game.dayNumber, 3);
    EXPECT_EQ(game.viewerCount, 41);
    EXPECT_EQ(game.trustedViewerCount, 4);
    EXPECT_EQ(game.id, "rp-7f3a");

    ASSERT_TRUE(game.event);
    EXPECT_FLOAT_EQ(game.event->remainingSeconds, 17.5f);
    EXPECT_FLOAT_EQ(game.event->totalSeconds, 30.0f);
    EXPECT_EQ(game.event->type, RolePlayingGameEventType::VotingStarted);
    // The phase type and the phase data are separate fields, so the data is checked for presence
    // on its own before the reference below is taken.
    ASSERT_TRUE(game.event->votingStartedEvent);
    const auto& vote = *game.event->votingStartedEvent;
    EXPECT_EQ(vote.playerId, 1002);
    EXPECT_TRUE(vote.isFirstPlayer);
    EXPECT_EQ(vote.quorum, 4);
    // The parentheses around the braced list are needed: the preprocessor splits macro arguments
    // at commas that stand in braces only. Vector equality also fixes the order of the ids, not
    // just which ones are there.
    EXPECT_EQ(vote.voteAvailableForPlayerIds, (Ids{1001, 1003, 1004, 1005}));
    EXPECT_EQ(vote.voterPlayerIds, (Ids{1003}));
    EXPECT_FALSE(game.event->defenseVotingStartedEvent);  // only the phase's own data comes
    EXPECT_FALSE(game.event->playerTurnStartedEvent);

    ASSERT_EQ(game.moderators.size(), 1u);
    EXPECT_EQ(game.moderators[0].displayName, "گرداننده");
    EXPECT_EQ(game.moderators[0].id, 900);
    EXPECT_TRUE(game.moderators[0].isConnected);
    EXPECT_EQ(game.moderators[0].number, 1);

    // Seven seats make index 6 the last one, so the size is settled before the checks below reach
    // into the list.
    ASSERT_EQ(game.players.size(), 7u);
    const auto& first = game.players[0];
    // The whole look is compared at once through the model's equality; the parentheses again
    // shield the commas in the braces from the macro.
    EXPECT_EQ(first.avatarDetails, (Mafia::Core::Utilities::AvatarDetailsModel{.avatar = 12, .crown = 2, .frame = 5}));
    EXPECT_EQ(first.displayName, "سارا");
    EXPECT_EQ(first.id, 1001);
    EXPECT_TRUE(first.isConnected);
    EXPECT_TRUE(first.talkative);
    EXPECT_TRUE(first.readyAsASamurai);
    EXPECT_FALSE(first.readyAsExploder);
    EXPECT_EQ(first.giftId, 3);
    EXPECT_EQ(game.players[1].voteCount, 4);
    // The second seat has 4 votes, the same number as the quorum of the vote above. The status is
    // read as a value of its own and not worked out from the two numbers here.
    EXPECT_EQ(game.players[1].votingStatus, VotingStatus::QuorumReached);
    EXPECT_TRUE(game.players[1].silenced);
    EXPECT_TRUE(game.players[2].isDead);
    EXPECT_TRUE(game.players[2].hasLeftTheGame);
    EXPECT_EQ(game.players[2].avatarDetails, Mafia::Core::Utilities::AvatarDetailsModel{});  // missing: default look
    EXPECT_FALSE(game.players[6].giftId);  // null: no gift
    EXPECT_EQ(game.players[6].number, 7);

    using Role = RolePlayingGameRole;
    // Citizen stands twice in a row: the roles are a list with repeats, one entry for each of the
    // seven seats, so a set would not do.
    EXPECT_EQ(game.roles, (std::vector<Role>{Role::Godfather, Role::Silencer, Role::Doctor, Role::Cop, Role::Citizen,
                                             Role::Citizen, Role::Nostradamus}));
    ASSERT_EQ(game.gifts.size(), 2u);
    EXPECT_EQ(game.gifts[0].id, 1);
    // The two gifts are priced in different currencies: 50 coins for the first and 3 gems for the
    // second. The price in the other currency must test false, which catches a value landing in
    // the wrong field.
    EXPECT_EQ(game.gifts[0].requiredCoins, 50);
    EXPECT_FALSE(game.gifts[0].requiredGems);
    EXPECT_FALSE(game.gifts[1].requiredCoins);
    EXPECT_EQ(game.gifts[1].requiredGems, 3);

    EXPECT_EQ(m.hostAddress, "voice-2.example.net");
    EXPECT_EQ(m.port, 7779);
}

// This snapshot is seen by a moderator, so it covers the branch that the other two whole snapshots
// leave empty: the list that pairs player ids with roles.
TEST(GameSnapshotModels, AnInterrogatorSnapshotReadsWhole) {
    const auto m = Decode<InterrogatorGameSignalrModel>(SnapshotSamples::kInterrogator);

    EXPECT_FALSE(m.player);  // a moderator holds no seat
    ASSERT_TRUE(m.moderator);
    // The role list is checked by position, so the entries must keep the order of the JSON array.
    // Three entries make 2 the last valid index.
    ASSERT_EQ(m.moderator->playerRoles.size(), 3u);
    EXPECT_EQ(m.moderator->playerRoles[0].playerId, 2001);
    EXPECT_EQ(m.moderator->playerRoles[0].role, InterrogatorGameRole::Interrogator);
    EXPECT_EQ(m.moderator->playerRoles[1].role, InterrogatorGameRole::Godfather);
    EXPECT_EQ(m.moderator->playerRoles[2].role, InterrogatorGameRole::Citizen);
    EXPECT_TRUE(m.moderator->playerRoles[2].traded);

    const auto& game = m.game;
    EXPECT_EQ(game.dayNumber, 2);
    EXPECT_EQ(game.viewerCount, 5);
    EXPECT_EQ(game.trustedViewerCount, 1);
    EXPECT_EQ(game.id, "int-19");
    ASSERT_TRUE(game.event);
    EXPECT_EQ(game.event->type, InterrogatorGameEventType::InterrogateVotingStarted);
    EXPECT_FLOAT_EQ(game.event->remainingSeconds, 9.0f);
    ASSERT_TRUE(game.event->interrogateVotingStartedEvent);
    // The asker is 2001 and the chosen player is 2003. Two different ids show that the two
    // capitalised fields are not mixed up.
    EXPECT_EQ(game.event->interrogateVotingStartedEvent->PlayerId, 2001);
    EXPECT_EQ(game.event->interrogateVotingStartedEvent->VotedPlayerId, 2003);

    ASSERT_EQ(game.players.size(), 3u);
    EXPECT_EQ(game.players[0].displayName, "علی");
    EXPECT_TRUE(game.players[0].isNextTurn);
    // The first seat is next in turn but not interrogated, the second is interrogated. Checking
    // both values of the flag shows that it is read for each seat and not left at one constant.
    EXPECT_FALSE(game.players[0].interrogated);
    EXPECT_TRUE(game.players[1].interrogated);
    EXPECT_EQ(game.players[1].giftId, 6);
    EXPECT_EQ(game.players[2].votingStatus, VotingStatus::Voted);
    EXPECT_EQ(game.players[2].voteCount, 1);
    ASSERT_EQ(game.moderators.size(), 1u);
    EXPECT_EQ(game.moderators[0].id, 950);
    ASSERT_EQ(game.gifts.size(), 1u);
    EXPECT_EQ(game.gifts[0].requiredCoins, 20);

    EXPECT_EQ(m.hostAddress, "voice-1.example.net");
    EXPECT_EQ(m.port, 7777);
}

// The sample pairs an own seat with an empty moderator view, the reverse of the interrogator
// sample.
TEST(GameSnapshotModels, ACommandoSnapshotReadsWhole) {
    const auto m = Decode<CommandoGameSignalrModel>(SnapshotSamples::kCommando);

    ASSERT_TRUE(m.player);
    EXPECT_TRUE(m.player->hasGun);
    EXPECT_EQ(m.player->role, CommandoGameRole::Detective);
    EXPECT_FALSE(m.moderator);

    const auto& game = m.game;
    ASSERT_TRUE(game.event);
    EXPECT_EQ(game.event->type, CommandoGameEventType::ShootTurnStarted);
    EXPECT_FLOAT_EQ(game.event->remainingSeconds, 4.25f);
    EXPECT_FLOAT_EQ(game.event->totalSeconds, 10.0f);
    ASSERT_TRUE(game.event->shootTurnStartedEvent);
    EXPECT_EQ(game.event->shootTurnStartedEvent->playerId, 3004);
    // With the started data present, the finished data must stay empty: one must not be filled
    // from the other.
    EXPECT_FALSE(game.event->shootTurnFinishedEvent);
    EXPECT_EQ(game.dayNumber, 4);
    EXPECT_EQ(game.viewerCount, 12);
    EXPECT_EQ(game.id, "cmd-88");

    ASSERT_EQ(game.players.size(), 4u);
    EXPECT_EQ(game.players[0].avatarDetails.crown, 1);
    EXPECT_EQ(game.players[0].displayName, "Kian");
    EXPECT_TRUE(game.players[1].isDead);
    EXPECT_TRUE(game.players[3].readyToShoot);
    EXPECT_EQ(game.players[3].giftId, 2);
    ASSERT_EQ(game.moderators.size(), 1u);
    // The moderator here has left and is not connected, the opposite of the connected moderator in
    // the role-playing sample, so the flag is seen with both values.
    EXPECT_TRUE(game.moderators[0].hasLeftTheGame);
    EXPECT_FALSE(game.moderators[0].isConnected);
    EXPECT_TRUE(game.gifts.empty());

    EXPECT_EQ(m.hostAddress, "voice-3.example.net");
    EXPECT_EQ(m.port, 7790);
}

// A spectator's hub snapshot: no own seat, no moderator view, no phase, no voice server.
TEST(GameSnapshotModels, ASpectatorsSnapshotWithoutPhaseOrVoiceServerIsComplete) {
    // One text is read as all three models. It names only fields they have in common, so what the
    // checks below find empty comes from the missing keys and not from a difference in input.
    const std::string json = R"({"game":{"id":"g-1","dayNumber":1,"players":[{"id":1,"number":1}]}})";

    const auto rolePlaying = Decode<RolePlayingGameSignalrModel>(json);
    EXPECT_FALSE(rolePlaying.player);
    EXPECT_FALSE(rolePlaying.moderator);
    EXPECT_FALSE(rolePlaying.game.event);
    EXPECT_EQ(rolePlaying.game.players.size(), 1u);
    // A missing address is an empty text in this model, while the interrogator model below has an
    // empty optional for it. Code that handles both modes has to test for "no voice server" in two
    // ways.
    EXPECT_EQ(rolePlaying.hostAddress, "");
    EXPECT_FALSE(rolePlaying.port);

    const auto interrogator = Decode<InterrogatorGameSignalrModel>(json);
    EXPECT_FALSE(interrogator.player);
    EXPECT_FALSE(interrogator.moderator);
    EXPECT_FALSE(interrogator.game.event);
    // This asks whether the address is present at all; comparing it with "" would fail, because an
    // empty optional does not equal an empty string.
    EXPECT_FALSE(interrogator.hostAddress);
    EXPECT_FALSE(interrogator.port);

    const auto commando = Decode<CommandoGameSignalrModel>(json);
    EXPECT_FALSE(commando.player);
    EXPECT_FALSE(commando.moderator);
    EXPECT_FALSE(commando.game.event);
    EXPECT_EQ(commando.game.id, "g-1");
    EXPECT_FALSE(commando.port);
}

// The side has three states: undecided, citizen and mafia. Reading it into a plain flag would
// merge the first two, and an undecided player would be shown as a citizen.
TEST(GameSnapshotModels, TheNostradamusSideTellsUndecidedFromCitizen) {
    struct Case {
        const char* json;
        std::optional<bool> side;
    };
    // A missing key and an explicit null must both give "undecided"; only a real false or true
    // gives a side.
    for (const Case& c : std::vector<Case>{
             {R"({"role":200})", std::nullopt},
             {R"({"role":200,"nostradamusAsMafia":null})", std::nullopt},
             {R"({"role":200,"nostradamusAsMafia":false})", false},
             {R"({"role":200,"nostradamusAsMafia":true})", true},
         }) {
        // The cases run through the same lines below, so the trace puts the JSON of the failing
        // case into the message. An ASSERT that fails here leaves the whole test, and the
        // remaining cases are not tried.
        SCOPED_TRACE(c.json);
        // The same seat text is read in two places, first as the player's own seat and then as an
        // entry of the moderator's role list, because each place must keep the three states.
        const auto own = Decode<RolePlayingGameSignalrModel>(std::string(R"({"game":{},"player":)") + c.json + "}");
        ASSERT_TRUE(own.player);
        EXPECT_EQ(own.player->nostradamusAsMafia, c.side);
        const auto moderated = Decode<RolePlayingGameSignalrModel>(
            std::string(R"({"game":{},"moderator":{"playerRoles":[)") + c.json + "]}}");
        ASSERT_TRUE(moderated.moderator);
        ASSERT_EQ(moderated.moderator->playerRoles.size(), 1u);
        EXPECT_EQ(moderated.moderator->playerRoles[0].nostradamusAsMafia, c.side);
    }
}

// The capitalised keys of the interrogation vote are filled whatever case the server writes.
TEST(GameSnapshotModels, InterrogationVoteKeysMatchInAnyCase) {
    for (const char* key : {"PlayerId", "playerId", "PLAYERID"}) {
        SCOPED_TRACE(key);
        // For the key playerId this gives
        // {"type":47,"interrogateVotingStartedEvent":{"playerId":55},"interrogateVotingFinishedEvent":{"playerId":56}}.
        // The ids differ so that a mix-up of started and finished would show. Both objects are
        // expected from one event, so the data is filled by its key and not picked by the type.
        const std::string voted = std::string(R"({"type":47,"interrogateVotingStartedEvent":{")") + key +
                                  R"(":55},"interrogateVotingFinishedEvent":{")" + key + R"(":56}})";
        const auto rolePlaying = DecodeEvent<RolePlayingGameSignalrModel>(voted);
        ASSERT_TRUE(rolePlaying.interrogateVotingStartedEvent);
        EXPECT_EQ(rolePlaying.interrogateVotingStartedEvent->PlayerId, 55);
        EXPECT_FALSE(rolePlaying.interrogateVotingStartedEvent->VotedPlayerId);  // nobody chosen yet
        ASSERT_TRUE(rolePlaying.interrogateVotingFinishedEvent);
        EXPECT_EQ(rolePlaying.interrogateVotingFinishedEvent->PlayerId, 56);

        const auto interrogator = DecodeEvent<InterrogatorGameSignalrModel>(voted);
        ASSERT_TRUE(interrogator.interrogateVotingStartedEvent);
        EXPECT_EQ(interrogator.interrogateVotingStartedEvent->PlayerId, 55);
        ASSERT_TRUE(interrogator.interrogateVotingFinishedEvent);
        EXPECT_EQ(interrogator.interrogateVotingFinishedEvent->PlayerId, 56);
    }
    // Both keys start with a small letter here, so the check below covers VotedPlayerId matching
    // in another case as well as its value.
    const auto chosen = DecodeEvent<InterrogatorGameSignalrModel>(
        R"({"type":37,"interrogateVotingStartedEvent":{"playerId":55,"votedPlayerId":0}})");
    ASSERT_TRUE(chosen.interrogateVotingStartedEvent);
    // An empty optional does not equal 0, so this fails if the chosen player is dropped as well as
    // if the id is wrong.
    EXPECT_EQ(chosen.interrogateVotingStartedEvent->VotedPlayerId, 0);  // user 0, not "nobody"
}

// The RolePlaying phase data whose missing values mean something else than 0.
TEST(GameSnapshotModels, RolePlayingPhaseDataKeepsAbsentApartFromZero) {
    using Event = RolePlayingGameSignalrModel::GameModel::EventModel;
    // The check is a std::function because every lambda has its own type, and the cases must share
    // one vector. The name goes into the trace and does not affect the result.
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const Event&)> check;
    };
    const std::vector<Case> cases = {
        {"status query without the mafia and independent counts",
         R"({"type":24,"statusQueryResultStartedEvent":{"killedCitizenCount":2}})",
         [](const Event& e) {
             // The ASSERT returns from this lambda only, not from the test. The rest of this case
             // is skipped and the loop goes on with the next one, which holds for the other checks
             // written as lambdas too.
             ASSERT_TRUE(e.statusQueryResultStartedEvent);
             EXPECT_EQ(e.statusQueryResultStartedEvent->killedCitizenCount, 2);
             // Counts the server left out must be empty, so that a reader can tell "not told" from
             // "none killed"; the next case sends a real 0.
             EXPECT_FALSE(e.statusQueryResultStartedEvent->killedMafiaCount);
             EXPECT_FALSE(e.statusQueryResultStartedEvent->killedIndependentCount);
         }},
        {"status query with zero counts",
         R"({"type":24,"statusQueryResultStartedEvent":{"killedCitizenCount":0,"killedMafiaCount":0,)"
         R"("killedIndependentCount":1}})",
         [](const Event& e) {
             ASSERT_TRUE(e.statusQueryResultStartedEvent);
             // A count of 0 that was sent must be present and equal 0; an empty count would fail
             // this comparison.
             EXPECT_EQ(e.statusQueryResultStartedEvent->killedMafiaCount, 0);
             EXPECT_EQ(e.statusQueryResultStartedEvent->killedIndependentCount, 1);
         }},
        {"a night without deaths or revival",
         R"({"type":28,"lastNightResultStartedEvent":{"killedPlayerIds":[],"hypnotizedPlayers":[]}})",
         [](const Event& e) {
             ASSERT_TRUE(e.lastNightResultStartedEvent);
             EXPECT_TRUE(e.lastNightResultStartedEvent->killedPlayerIds.empty());
             // Nobody revived is an empty optional, whereas nobody killed is an empty list inside
             // data that is present.
             EXPECT_FALSE(e.lastNightResultStartedEvent->revivedPlayerId);
         }},
        {"a night that revived user 0 and exposed a side",
         R"({"type":28,"lastNightResultStartedEvent":{"killedPlayerIds":[7,9],"revivedPlayerId":0,)"
         R"("hypnotizedPlayers":[{"playerId":4,"side":2}]}})",
         [](const Event& e) {
             ASSERT_TRUE(e.lastNightResultStartedEvent);
             EXPECT_EQ(e.lastNightResultStartedEvent->killedPlayerIds, (Ids{7, 9}));
             // Id 0 is a valid user, so code that uses this field must ask whether it has a value
             // and not compare it with 0.
             EXPECT_EQ(e.lastNightResultStartedEvent->revivedPlayerId, 0);
             ASSERT_EQ(e.lastNightResultStartedEvent->hypnotizedPlayers.size(), 1u);
             // The number 2 in the JSON becomes Independent; in the exit case below, 1 becomes
             // Mafia.
             EXPECT_EQ(e.lastNightResultStartedEvent->hypnotizedPlayers[0].side, RolePlayingSide::Independent);
         }},
        {"an exit with and without a shown side, and one saved by armour",
         R"({"type":30,"playerExitResultStartedEvent":{"highestVoteRecordPlayerIds":[],"players":[)"
         R"({"side":1,"playerId":3},{"playerId":4},{"playerId":5,"hasArmor":true}]}})",
         [](const Event& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             const auto& players = e.playerExitResultStartedEvent->players;
             // The three entries differ in what they leave out: player 3 has a side, player 4 has
             // neither side nor armour, player 5 has armour. Since they sit in one list, a value
             // carried over from one entry to the next would show at index 1.
             ASSERT_EQ(players.size(), 3u);
             EXPECT_EQ(players[0].side, RolePlayingSide::Mafia);
             // An absent side is empty, so it cannot be mistaken for one of the enum's sides;
             // absent armour is simply false.
             EXPECT_FALSE(players[1].side);
             EXPECT_FALSE(players[1].hasArmor);
             EXPECT_TRUE(players[2].hasArmor);
         }},
        {"a speech with its challenge requests",
         R"({"type":10,"playerTurnStartedEvent":{"challengeAvailableForPlayerIds":[2,3],)"
         R"("challengeRequesters":[{"accepted":true,"playerId":3}],"playerId":1}})",
         [](const Event& e) {
             ASSERT_TRUE(e.playerTurnStartedEvent);
             EXPECT_EQ(e.playerTurnStartedEvent->playerId, 1);
             EXPECT_EQ(e.playerTurnStartedEvent->challengeAvailableForPlayerIds, (Ids{2, 3}));
             // The requester list holds objects and not bare ids, because each request has its own
             // accepted flag.
             ASSERT_EQ(e.playerTurnStartedEvent->challengeRequesters.size(), 1u);
             EXPECT_TRUE(e.playerTurnStartedEvent->challengeRequesters[0].accepted);
         }},
        {"the speaking order", R"({"type":7,"showingTurnsEvent":{"direction":1,"starterPlayerId":6,"isFinal":true}})",
         [](const Event& e) {
             ASSERT_TRUE(e.showingTurnsEvent);
             // The direction is sent as a number too: 1 is read as AntiClockwise.
             EXPECT_EQ(e.showingTurnsEvent->direction, Direction::AntiClockwise);
             EXPECT_EQ(e.showingTurnsEvent->starterPlayerId, 6);
             EXPECT_TRUE(e.showingTurnsEvent->isFinal);
         }},
        {"the governor and the virgin",
         R"({"type":39,"governorDecisionStartedEvent":{"votedPlayerId":8},)"
         R"("governorDecisionFinishedEvent":{"canceledTheVote":true},)"
         R"("nightStartedEvent":{"virginActionActivated":true}})",
         [](const Event& e) {
             // Three data objects come in one event and all three must be filled, so the reader
             // does not stop at the first one or drop those that belong to another type.
             ASSERT_TRUE(e.governorDecisionStartedEvent);
             EXPECT_EQ(e.governorDecisionStartedEvent->votedPlayerId, 8);
             ASSERT_TRUE(e.governorDecisionFinishedEvent);
             EXPECT_TRUE(e.governorDecisionFinishedEvent->canceledTheVote);
             ASSERT_TRUE(e.nightStartedEvent);
             EXPECT_TRUE(e.nightStartedEvent->virginActionActivated);
         }},
        {"a phase with only its timer", R"({"type":12,"remainingSeconds":0.5,"totalSeconds":20})",
         [](const Event& e) {
             EXPECT_EQ(e.type, RolePlayingGameEventType::NightStarted);
             EXPECT_FLOAT_EQ(e.remainingSeconds, 0.5f);
             // The type says NightStarted, yet the night's data is absent. A type does not promise
             // its data object, so code that handles a phase has to test the optional first.
             EXPECT_FALSE(e.nightStartedEvent);
             EXPECT_FALSE(e.votingStartedEvent);
         }},
        // Checking a value against the lists is the readers' business.
        {"a phase outside the list is kept", R"({"type":99})",
         [](const Event& e) { EXPECT_EQ(static_cast<std::int32_t>(e.type), 99); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // If the event cannot be read, the check runs on a default event, so an unreadable case
        // may report more than one failure.
        c.check(DecodeEvent<RolePlayingGameSignalrModel>(c.json));
    }
}

TEST(GameSnapshotModels, InterrogatorAndCommandoPhaseDataOfTheirOwn) {
    using InterrogatorEvent = InterrogatorGameSignalrModel::GameModel::EventModel;
    using CommandoEvent = CommandoGameSignalrModel::GameModel::EventModel;

    // Each mode has its own event model, so the check takes another argument type and the case
    // struct cannot be shared between the loops.
    struct InterrogatorCase {
        const char* name;
        const char* json;
        std::function<void(const InterrogatorEvent&)> check;
    };
    const std::vector<InterrogatorCase> interrogator = {
        {"the decision phase carries nothing", R"({"type":39})",
         [](const InterrogatorEvent& e) {
             // The number is read through this mode's own enum: 39 is the decision start here,
             // while the role-playing cases send 39 along with the governor's data.
             EXPECT_EQ(e.type, InterrogatorGameEventType::InterrogatorDecisionStarted);
             EXPECT_FALSE(e.interrogatorDecisionFinishedEvent);
         }},
        {"the decision", R"({"type":40,"interrogatorDecisionFinishedEvent":{"accepted":false}})",
         [](const InterrogatorEvent& e) {
             ASSERT_TRUE(e.interrogatorDecisionFinishedEvent);
             // The flag is a plain bool, so a refusal and a missing flag look alike. What tells
             // "refused" from "no decision yet" is the presence of the data object, asserted just
             // above.
             EXPECT_FALSE(e.interrogatorDecisionFinishedEvent->accepted);
         }},
        {"nobody left", R"({"type":30,"playerExitResultStartedEvent":{"highestVoteRecordPlayerIds":[]}})",
         [](const InterrogatorEvent& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             // With nobody out, both the player and the side must be empty; the next case sends 0
             // and false, which have to stay apart from this.
             EXPECT_FALSE(e.playerExitResultStartedEvent->playerId);
             EXPECT_FALSE(e.playerExitResultStartedEvent->isMafia);
         }},
        {"a citizen left, side shown",
         R"({"type":30,"playerExitResultStartedEvent":{"highestVoteRecordPlayerIds":[],"isMafia":false,"playerId":0}})",
         [](const InterrogatorEvent& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             EXPECT_EQ(e.playerExitResultStartedEvent->playerId, 0);
             // Present and false means a citizen whose side is shown. An empty value would mean
             // that the side is not shown, and this comparison would fail on it.
             EXPECT_EQ(e.playerExitResultStartedEvent->isMafia, false);
         }},
        {"the status query counts two sides",
         R"({"type":24,"statusQueryResultStartedEvent":{"killedCitizenCount":3,"killedMafiaCount":1}})",
         [](const InterrogatorEvent& e) {
             ASSERT_TRUE(e.statusQueryResultStartedEvent);
             EXPECT_EQ(e.statusQueryResultStartedEvent->killedCitizenCount, 3);
             EXPECT_EQ(e.statusQueryResultStartedEvent->killedMafiaCount, 1);
         }},
        {"an interrogated player's turn", R"({"type":41,"interrogatedPlayerTurnStartedEvent":{"playerId":12}})",
         [](const InterrogatorEvent& e) {
             ASSERT_TRUE(e.interrogatedPlayerTurnStartedEvent);
             EXPECT_EQ(e.interrogatedPlayerTurnStartedEvent->playerId, 12);
         }},
    };
    for (const auto& c : interrogator) {
        // Both loops are in one test and some phases occur in both, so the prefix tells which mode
        // a failing case belongs to.
        SCOPED_TRACE(std::string("Interrogator: ") + c.name);
        c.check(DecodeEvent<InterrogatorGameSignalrModel>(c.json));
    }

    struct CommandoCase {
        const char* name;
        const char* json;
        std::function<void(const CommandoEvent&)> check;
    };
    const std::vector<CommandoCase> commando = {
        {"the night start carries nothing", R"({"type":12,"remainingSeconds":30,"totalSeconds":30})",
         [](const CommandoEvent& e) {
             // The type alone is the content of this phase; the shot and night result data must
             // stay empty and not appear with default values.
             EXPECT_EQ(e.type, CommandoGameEventType::NightStarted);
             EXPECT_FALSE(e.shootTurnStartedEvent);
             EXPECT_FALSE(e.lastNightResultStartedEvent);
         }},
        {"the guard voted out stays",
         R"({"type":30,"playerExitResultStartedEvent":{"exited":false,"highestVoteRecordPlayerIds":[],"playerId":4}})",
         [](const CommandoEvent& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             // Exited has three states in these cases: false for a player voted out who stays,
             // empty when nobody was voted out, and true for one who left. Testing it as a plain
             // flag would confuse them.
             EXPECT_EQ(e.playerExitResultStartedEvent->exited, false);
             EXPECT_EQ(e.playerExitResultStartedEvent->playerId, 4);
         }},
        {"nobody left, the highest voted listed",
         R"({"type":30,"playerExitResultStartedEvent":{"highestVoteRecordPlayerIds":[2,5]}})",
         [](const CommandoEvent& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             // This asks whether the value is present, not whether it is false; an exited of false
             // as in the case above would fail here.
             EXPECT_FALSE(e.playerExitResultStartedEvent->exited);
             EXPECT_EQ(e.playerExitResultStartedEvent->highestVoteRecordPlayerIds, (Ids{2, 5}));
         }},
        {"a mafia member left",
         R"({"type":30,"playerExitResultStartedEvent":{"exited":true,"highestVoteRecordPlayerIds":[],)"
         R"("isMafia":true,"playerId":6}})",
         [](const CommandoEvent& e) {
             ASSERT_TRUE(e.playerExitResultStartedEvent);
             EXPECT_EQ(e.playerExitResultStartedEvent->exited, true);
             EXPECT_EQ(e.playerExitResultStartedEvent->isMafia, true);
         }},
        {"the night's result with the citizens' shot",
         R"({"type":28,"lastNightResultStartedEvent":{"citizenSuccessfulShooting":true,"killedPlayerIds":[3]}})",
         [](const CommandoEvent& e) {
             ASSERT_TRUE(e.lastNightResultStartedEvent);
             EXPECT_TRUE(e.lastNightResultStartedEvent->citizenSuccessfulShooting);
             EXPECT_EQ(e.lastNightResultStartedEvent->killedPlayerIds, (Ids{3}));
         }},
        {"a defence vote",
         R"({"type":20,"defenseVotingStartedEvent":{"playerId":2,"isFirstPlayer":false,"quorum":3,)"
         R"("voteAvailableForPlayerIds":[1,3],"voterPlayerIds":[]}})",
         [](const CommandoEvent& e) {
             ASSERT_TRUE(e.defenseVotingStartedEvent);
             EXPECT_EQ(e.defenseVotingStartedEvent->quorum, 3);
             EXPECT_EQ(e.defenseVotingStartedEvent->voteAvailableForPlayerIds, (Ids{1, 3}));
             // The sent list is empty and not missing: the vote has begun and nobody has voted
             // yet.
             EXPECT_TRUE(e.defenseVotingStartedEvent->voterPlayerIds.empty());
         }},
    };
    for (const auto& c : commando) {
        SCOPED_TRACE(std::string("Commando: ") + c.name);
        c.check(DecodeEvent<CommandoGameSignalrModel>(c.json));
    }
}

// Over REST a JSON null where a number or a flag is expected keeps its default; a value of the
// wrong kind makes the whole snapshot unreadable.
TEST(GameSnapshotModels, NullsKeepDefaultsAndWrongKindsFailTheRead) {
    // The nulls sit at three depths: in the own seat, in the game and in an entry of the player
    // list. None of them may make the read fail.
    const auto withNulls = Decode<CommandoGameSignalrModel>(
        R"({"player":{"hasGun":null,"role":null},"game":{"dayNumber":null,"id":"g",)"
        R"("players":[{"id":1,"isDead":null,"number":null}]},"port":null})");
    // The seat object itself is present although both of its values are null, so it must not
    // collapse into "no own seat".
    ASSERT_TRUE(withNulls.player);
    EXPECT_FALSE(withNulls.player->hasGun);
    EXPECT_EQ(withNulls.game.dayNumber, 0);
    ASSERT_EQ(withNulls.game.players.size(), 1u);
    EXPECT_FALSE(withNulls.game.players[0].isDead);
    // The port is optional, so its null means "no port" and not port 0.
    EXPECT_FALSE(withNulls.port);

    std::string error;
    // The text in place of a number is deep inside the snapshot, but the result is empty as a
    // whole: the caller gets no partly filled model.
    EXPECT_FALSE(serializer.Deserialize<RolePlayingGameSignalrModel>(
        R"({"game":{"players":[{"id":"not a number"}]}})", &error));
    // The error must name the place, down to the index in the list. Only this part of the text is
    // searched for, so the wording around it is free to change.
    EXPECT_NE(error.find("players[0].id"), std::string::npos) << error;
}

// A null where the snapshot holds a number, a flag or an enum keeps the default and its place
// is reported, so that a pushed snapshot with one such slot is still shown; a null list,
// object, text or nullable value is an ordinary "none" and is not reported.
TEST(GameSnapshotModels, NullsInValueSlotsAreReportedWithTheirPlace) {
    // The places are the paths expected for this text, counted from "$" with list indexes starting
    // at 0; an empty list means that nothing may be reported.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> places;
    };
    // In the second case the second seat has three nulls but only isDead and number are reported,
    // since a null giftId is an ordinary "no gift". In the third, the null inside an id list is
    // reported with its index, voterPlayerIds[1], because a list element is a number slot too.
    const std::vector<Case> cases = {
        {"nulls that mean none", R"({"player":null,"game":{"id":null,"event":null,"players":null},"port":null})", {}},
        {"a seat's flag and number",
         R"({"game":{"players":[{"id":1},{"id":2,"isDead":null,"number":null,"giftId":null}]}})",
         {"$.game.players[1].isDead", "$.game.players[1].number"}},
        {"an enum of the own seat and a phase's id list",
         R"({"player":{"role":null},"game":{"event":{"type":16,"votingStartedEvent":)"
         R"({"playerId":3,"voterPlayerIds":[1,null]}}}})",
         {"$.player.role", "$.game.event.votingStartedEvent.voterPlayerIds[1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boost::json::value document;
        // The text is parsed into a JSON value first because ReadJson works on a document that is
        // already parsed. It is called directly here to pass the list that collects the places.
        ASSERT_TRUE(Mafia::Services::Serialization::ParseJson(c.json, document));
        // The model and the list of places are made anew for each case, so nothing reported for
        // one text can be counted for the next.
        RolePlayingGameSignalrModel model;
        std::string error;
        std::vector<std::string> places;
        // The read must succeed even when places are reported: a null in a value slot is a notice,
        // not an error.
        ASSERT_TRUE(Mafia::Services::Serialization::ReadJson(document, model, &error, &places)) << error;
        // Comparing the whole vectors also fails on an extra place, a repeated one or a different
        // order, not only on a missing one.
        EXPECT_EQ(places, c.places);
    }
}

}  // namespace
