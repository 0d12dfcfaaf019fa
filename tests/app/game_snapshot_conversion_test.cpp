// The conversion of game snapshots into the game-state models the tables render: whole
// snapshots of a player, a moderator and a spectator of each mode, every phase of each mode
// with its data, the living players of the status query, and the REST and push forms.

#include "game_json_support.hpp"
#include "game_snapshot_samples.hpp"

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"


#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Services::HubService::Models;
using namespace Mafia::Services::Game::Models;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::GameType;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;
using Mafia::Services::Game::ConverToCommandoGameModel;
using Mafia::Services::Game::ConvertToInterrogatorGameModel;
using Mafia::Services::Game::ConvertToRolePlayingGameModel;
using Mafia::Services::Game::SnapshotConversionForm;
using Ids = std::vector<std::int64_t>;

using GameJson::Decode;

// Decodes a snapshot of the mode and converts it by the REST form.
std::shared_ptr<RolePlayingGameModelService> RolePlaying(const std::string& json) {
    // Only two arguments are passed, so the third parameter, the model already held, stays at its
    // default. The decoded snapshot is a temporary that dies with this statement, so the model
    // must own everything it shows: a test reading it later would otherwise follow a dangling
    // reference.
    return ConvertToRolePlayingGameModel(Decode<RolePlayingGameSignalrModel>(json), SnapshotConversionForm::Rest());
}
// The three helpers share one shape, JSON text in and a shared model out, because CheckPhases
// takes any of them as its convert argument and calls it with a string alone.
std::shared_ptr<InterrogatorGameModelService> Interrogator(const std::string& json) {
    return ConvertToInterrogatorGameModel(Decode<InterrogatorGameSignalrModel>(json), SnapshotConversionForm::Rest());
}
std::shared_ptr<CommandoGameModelService> Commando(const std::string& json) {
    return ConverToCommandoGameModel(Decode<CommandoGameSignalrModel>(json), SnapshotConversionForm::Rest());
}

// A snapshot of five seats (seats 2 and 4 dead) whose phase is `event`.
std::string WithEvent(const std::string& event) {
    // The event text is spliced in unchecked, so it has to be one complete JSON object; the "}}"
    // that follows closes the game and then the snapshot. Seats 1, 3 and 5 live, and the status
    // query rows of all three modes rely on that count of 3, so changing the seats here changes
    // their expected values.
    return R"({"game":{"id":"g","players":[{"id":1},{"id":2,"isDead":true},{"id":3},{"id":4,"isDead":true},)"
           R"({"id":5}],"event":)" +
           event + "}}";
}

// The expected values are literals that mirror kRolePlaying, so an edit to that sample has to be
// matched here. The checks run from the viewer's own seat through the table, seats, moderators,
// gifts and roles to the running phase.
TEST(GameSnapshotConversion, APlayersRolePlayingSnapshotConvertsWhole) {
    const auto m = RolePlaying(SnapshotSamples::kRolePlaying);

    // ASSERT rather than EXPECT, because the next lines dereference the player: a failed ASSERT
    // leaves the test, while a failed EXPECT would go on into an empty value.
    ASSERT_TRUE(m->player);
    EXPECT_EQ(m->player->role, RolePlayingGameRole::Nostradamus);
    EXPECT_TRUE(m->player->hasGun);
    // Comparing with false asks for the value false itself. EXPECT_FALSE would also accept an
    // unset field wherever the field can be unset.
    EXPECT_EQ(m->player->nostradamusAsMafia, false);
    EXPECT_TRUE(m->player->canKillAsSamurai);
    EXPECT_FALSE(m->moderator);
    EXPECT_EQ(m->dayNumber, 3);
    EXPECT_EQ(m->viewerCount, 41);
    EXPECT_EQ(m->trustedViewerCount, 4);
    EXPECT_EQ(m->id, "rp-7f3a");
    EXPECT_EQ(m->hostAddress, "voice-2.example.net");
    EXPECT_EQ(m->port, 7779);

    // The size is asserted before the seats are indexed, since operator[] on a vector has no
    // bounds check and the checks below reach as far as index 6.
    ASSERT_EQ(m->players.size(), 7u);
    const auto& first = m->players[0];
    EXPECT_EQ(first.avatarDetails.avatar, 12);
    EXPECT_EQ(first.avatarDetails.frame, 5);
    EXPECT_EQ(first.displayName, "سارا");
    EXPECT_EQ(first.id, 1001);
    EXPECT_TRUE(first.talkative);
    EXPECT_TRUE(first.readyAsSamurai);  // the wire's readyAsASamurai
    EXPECT_EQ(first.giftId, 3);
    EXPECT_EQ(m->players[1].votingStatus, VotingStatus::QuorumReached);
    EXPECT_EQ(m->players[1].voteCount, 4);
    EXPECT_TRUE(m->players[1].silenced);
    EXPECT_TRUE(m->players[2].isDead);
    EXPECT_TRUE(m->players[2].hasLeftTheGame);
    // The last seat has no gift, against gift 3 on the first seat, so a gift must not leak from
    // one seat to another.
    EXPECT_FALSE(m->players[6].giftId);

    ASSERT_EQ(m->moderators.size(), 1u);
    EXPECT_EQ(m->moderators[0].displayName, "گرداننده");
    EXPECT_EQ(m->moderators[0].id, 900);
    EXPECT_TRUE(m->moderators[0].isConnected);
    ASSERT_EQ(m->gifts.size(), 2u);
    EXPECT_EQ(m->gifts[0].id, 1);
    EXPECT_EQ(m->gifts[0].requiredCoins, 50);
    // Each gift is checked for the currency it costs: the first asks 50 coins and must show no gem
    // price, the second asks 3 gems.
    EXPECT_FALSE(m->gifts[0].requiredGems);
    EXPECT_EQ(m->gifts[1].requiredGems, 3);
    // Vector equality checks order and repeats as well as content, so the two Citizen entries must
    // both survive and the list cannot be sorted or made unique. The outer parentheses are needed
    // because the macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(m->roles, (std::vector{RolePlayingGameRole::Godfather, RolePlayingGameRole::Silencer,
                                     RolePlayingGameRole::Doctor, RolePlayingGameRole::Cop,
                                     RolePlayingGameRole::Citizen, RolePlayingGameRole::Citizen,
                                     RolePlayingGameRole::Nostradamus}));

    // The phase is optional in the model, so it is asserted before its fields are read; the same
    // holds for the voting record a few lines down.
    ASSERT_TRUE(m->events);
    EXPECT_EQ(m->events->type, RolePlayingGameEventType::VotingStarted);
    EXPECT_FLOAT_EQ(m->events->remainingSeconds, 17.5f);
    EXPECT_FLOAT_EQ(m->events->totalSeconds, 30.0f);
    ASSERT_TRUE(m->events->votingStartedEvent);
    // The two id lists have the same type and are easy to swap in a conversion. Four eligible
    // voters against a single cast vote makes such a swap fail here.
    EXPECT_EQ(m->events->votingStartedEvent->voteAvailableForPlayerIds, (Ids{1001, 1003, 1004, 1005}));
    EXPECT_EQ(m->events->votingStartedEvent->voterPlayerIds, (Ids{1003}));
    // The defence vote has a record much like the first vote's. With only the first vote running,
    // it must stay unset.
    EXPECT_FALSE(m->events->defenseVotingStartedEvent);
}

// Who the viewer is decides what the model says of roles: a player sees its own, a moderator
// every seat's, a spectator none.
TEST(GameSnapshotConversion, PlayerModeratorAndSpectatorOfEachMode) {
    // This snapshot has neither a player nor a moderator key, which is what makes its viewer a
    // spectator. It holds only ids, so the same text decodes as a snapshot of any of the three
    // modes.
    const std::string spectator = R"({"game":{"id":"g","players":[{"id":1},{"id":2}]}})";
    {
        // The two entries complement each other: the first has only armour and leaves the other
        // flags out, the second sets traded, hasGun and nostradamusAsMafia. A flag copied from the
        // wrong entry, or not reset between entries, shows up in the checks below.
        const auto moderator = RolePlaying(
            R"({"moderator":{"playerRoles":[{"playerId":1,"role":0,"hasArmor":true},)"
            R"({"playerId":2,"role":200,"traded":true,"hasGun":true,"nostradamusAsMafia":true}]},"game":{"id":"g"}})");
        EXPECT_FALSE(moderator->player);
        ASSERT_TRUE(moderator->moderator);
        const auto& roles = moderator->moderator->playerRoles;
        ASSERT_EQ(roles.size(), 2u);
        EXPECT_TRUE(roles[0].hasArmor);
        // The wire entry leaves this flag out, so it must not read as true; the second entry sends
        // it as true and is compared with that value.
        EXPECT_FALSE(roles[0].nostradamusAsMafia);
        EXPECT_EQ(roles[1].role, RolePlayingGameRole::Nostradamus);
        EXPECT_TRUE(roles[1].traded);
        EXPECT_TRUE(roles[1].hasGun);
        EXPECT_EQ(roles[1].nostradamusAsMafia, true);

        // No role data reaches the model for this viewer, yet both seats still do: the seat list
        // does not depend on who is watching.
        const auto watcher = RolePlaying(spectator);
        EXPECT_FALSE(watcher->player);
        EXPECT_FALSE(watcher->moderator);
        EXPECT_EQ(watcher->players.size(), 2u);
    }
    {
        // Role numbers are read by the enum of the mode, so 6 has to become Nato here. The same
        // number must not be assumed to mean the same role in another mode.
        const auto player = Interrogator(R"({"player":{"role":6,"traded":true},"game":{"id":"g"}})");
        ASSERT_TRUE(player->player);
        EXPECT_EQ(player->player->role, InterrogatorGameRole::Nato);
        EXPECT_TRUE(player->player->traded);
        EXPECT_FALSE(player->moderator);

        // This sample is a moderator's view, so it must give a moderator record and no player
        // record, the reverse of the snapshot just above.
        const auto moderator = Interrogator(SnapshotSamples::kInterrogator);
        EXPECT_FALSE(moderator->player);
        ASSERT_TRUE(moderator->moderator);
        ASSERT_EQ(moderator->moderator->playerRoles.size(), 3u);
        EXPECT_EQ(moderator->moderator->playerRoles[1].role, InterrogatorGameRole::Godfather);
        EXPECT_TRUE(moderator->moderator->playerRoles[2].traded);
        ASSERT_EQ(moderator->players.size(), 3u);
        EXPECT_TRUE(moderator->players[0].isNextTurn);
        EXPECT_TRUE(moderator->players[1].interrogated);
        EXPECT_EQ(moderator->players[1].giftId, 6);
        // The voice endpoint shows up because the helper converts by the REST form; the push form
        // leaves it out, as CheckForms verifies.
        EXPECT_EQ(moderator->hostAddress, "voice-1.example.net");
        EXPECT_EQ(moderator->port, 7777);

        const auto watcher = Interrogator(spectator);
        EXPECT_FALSE(watcher->player);
        EXPECT_FALSE(watcher->moderator);
        // In this mode a host address that was not sent tests as false, while the role-playing
        // model gives an empty string for the same case. Code shared between the modes has to
        // allow for both.
        EXPECT_FALSE(watcher->hostAddress);
    }
    {
        // This sample is a player's view taken during a shooting turn, so one conversion covers
        // the viewer's own role, the seats and the running phase.
        const auto player = Commando(SnapshotSamples::kCommando);
        ASSERT_TRUE(player->player);
        EXPECT_TRUE(player->player->hasGun);
        EXPECT_EQ(player->player->role, CommandoGameRole::Detective);
        EXPECT_FALSE(player->moderator);
        ASSERT_EQ(player->players.size(), 4u);
        EXPECT_TRUE(player->players[3].readyToShoot);
        EXPECT_EQ(player->players[3].displayName, "تیرانداز");
        EXPECT_TRUE(player->gifts.empty());
        ASSERT_TRUE(player->events);
        ASSERT_TRUE(player->events->shootTurnStartedEvent);
        // The record under events is reached through two optional steps, both asserted above, and
        // must name the shooter's id, 3004.
        EXPECT_EQ(player->events->shootTurnStartedEvent->playerId, 3004);

        // Role 3 must become Guard. The gun is sent as false and the armour as true, so swapping
        // the two flags would fail the armour check below.
        const auto moderator = Commando(
            R"({"moderator":{"playerRoles":[{"playerId":7,"role":3,"hasGun":false,"hasArmor":true}]},"game":{"id":"g"}})");
        ASSERT_TRUE(moderator->moderator);
        ASSERT_EQ(moderator->moderator->playerRoles.size(), 1u);
        EXPECT_EQ(moderator->moderator->playerRoles[0].role, CommandoGameRole::Guard);
        EXPECT_TRUE(moderator->moderator->playerRoles[0].hasArmor);

        const auto watcher = Commando(spectator);
        EXPECT_FALSE(watcher->player);
        EXPECT_FALSE(watcher->moderator);
    }
}

// One row per phase that carries data: the wire object under its key reads into the state
// model's record of that phase. Phases without a row carry only the timer.
template <class TEvent>
struct PhaseCase {
    // The number of the phase as the wire sends it. CheckPhases also uses it as an index, so it
    // has to lie between 0 and the lastType given for the mode.
    int type;
    // The JSON key of the phase's record. It also names the row in the failure trace.
    const char* key;
    // The record as raw JSON text, braces included, because it is placed after the key without any
    // quoting.
    const char* object;
    // Receives the converted phase after its type and timer have been checked. It returns void,
    // which lets the lambdas use ASSERT macros; such an ASSERT leaves only the lambda, so the
    // remaining rows still run.
    std::function<void(const TEvent&)> check;
};

// Works in two passes: first every row with its record, then each number from 0 to lastType that
// has neither a row nor a place in unused, sent with a timer alone. Each number up to lastType is
// therefore either converted or excluded by name. The modes share this by passing their own event
// type and conversion helper.
template <class TEvent, class TConvert>
void CheckPhases(const std::vector<PhaseCase<TEvent>>& cases, int lastType, std::vector<int> unused,
                 TConvert convert) {
    // One slot more than lastType because the range includes it: a lastType of 52 needs the 53
    // slots 0 to 52.
    std::vector<bool> withData(lastType + 1, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " (type " + std::to_string(c.type) + ")");
        withData[c.type] = true;
        // For the row of type 3 this builds
        // {"type":3,"remainingSeconds":3,"playerIntroductionTurnStartedEvent":{"playerId":1}}, and
        // WithEvent then sets it into the snapshot of five seats.
        const auto m = convert(WithEvent(R"({"type":)" + std::to_string(c.type) + R"(,"remainingSeconds":3,")" +
                                         c.key + "\":" + c.object + "}"));
        // A failure here returns from CheckPhases as a whole, so the rows after it are not run.
        // That is the price of guarding the dereferences below.
        ASSERT_TRUE(m->events);
        EXPECT_EQ(static_cast<int>(m->events->type), c.type);
        EXPECT_FLOAT_EQ(m->events->remainingSeconds, 3.0f);
        // The model m is alive only for this turn of the loop; a check may hold references into
        // the event while it runs but must not keep them.
        c.check(*m->events);
    }
    // The second pass starts only once every row has marked its number in withData; merged with
    // the first loop, it would treat phases whose rows come later as timer-only.
    for (int type = 0; type <= lastType; ++type) {
        if (withData[type] || std::find(unused.begin(), unused.end(), type) != unused.end()) continue;
        SCOPED_TRACE("timer-only type " + std::to_string(type));
        // This pass sends totalSeconds where the first sends remainingSeconds, so the two timer
        // fields are each tested on their own and cannot be mixed up unnoticed.
        const auto m = convert(WithEvent(R"({"type":)" + std::to_string(type) + R"(,"totalSeconds":9})"));
        ASSERT_TRUE(m->events);
        EXPECT_EQ(static_cast<int>(m->events->type), type);
        EXPECT_FLOAT_EQ(m->events->totalSeconds, 9.0f);
    }
}

// Phase numbers belong to the mode: interrogateVotingStartedEvent is type 47 here but 37 in the
// Interrogator table, and type 41 is the exploder's turn here but the interrogated player's turn
// there. A row cannot be copied between the tables without checking its number.
TEST(GameSnapshotConversion, EveryRolePlayingPhaseCarriesItsData) {
    using E = RolePlayingGameModelService::EventModel;
    // The checks open a record with value(), which throws when the record is missing, so a lost
    // record fails the test instead of being read as garbage. Later lines of the same check can
    // then use the arrow, as they are reached only when the record exists.
    const std::vector<PhaseCase<E>> cases = {
        {3, "playerIntroductionTurnStartedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnStartedEvent.value().playerId, 1); }},
        {4, "playerIntroductionTurnFinishedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnFinishedEvent.value().playerId, 2); }},
        {7, "showingTurnsEvent", R"({"direction":1,"starterPlayerId":3,"isFinal":true})",
         [](const E& e) {
             // Direction 1 on the wire has to become AntiClockwise. A non-zero value is used here
             // so that a direction left at zero would not pass.
             EXPECT_EQ(e.showingTurnsEvent.value().direction, Direction::AntiClockwise);
             EXPECT_EQ(e.showingTurnsEvent->starterPlayerId, 3);
             EXPECT_TRUE(e.showingTurnsEvent->isFinal);
         }},
        {10, "playerTurnStartedEvent",
         R"({"challengeAvailableForPlayerIds":[2,3],"challengeRequesters":[{"accepted":true,"playerId":3},{"playerId":2}],"playerId":1})",
         [](const E& e) {
             const auto& t = e.playerTurnStartedEvent.value();
             EXPECT_EQ(t.playerId, 1);
             EXPECT_EQ(t.challengeAvailableForPlayerIds, (Ids{2, 3}));
             // The requesters are objects in a list of their own, so each must keep its accepted
             // flag and its player together: seat 3 is accepted, and seat 2 comes second without
             // the flag.
             ASSERT_EQ(t.challengeRequesters.size(), 2u);
             EXPECT_TRUE(t.challengeRequesters[0].accepted);
             EXPECT_EQ(t.challengeRequesters[1].playerId, 2);
         }},
        {11, "playerTurnFinishedEvent", R"({"playerId":4})",
         [](const E& e) { EXPECT_EQ(e.playerTurnFinishedEvent.value().playerId, 4); }},
        {12, "nightStartedEvent", R"({"virginActionActivated":true})",
         [](const E& e) { EXPECT_TRUE(e.nightStartedEvent.value().virginActionActivated); }},
        {14, "challengeStartedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.challengeStartedEvent.value().playerId, 5); }},
        {15, "challengeFinishedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.challengeFinishedEvent.value().playerId, 5); }},
        {16, "votingStartedEvent",
         R"({"playerId":3,"isFirstPlayer":true,"quorum":2,"voteAvailableForPlayerIds":[1,5],"voterPlayerIds":[5]})",
         [](const E& e) {
             // Every field of the vote gets a value that its neighbours do not share: player 3,
             // quorum 2, eligible seats 1 and 5, and a vote from seat 5 alone.
             const auto& v = e.votingStartedEvent.value();
             EXPECT_EQ(v.playerId, 3);
             EXPECT_TRUE(v.isFirstPlayer);
             EXPECT_EQ(v.quorum, 2);
             EXPECT_EQ(v.voteAvailableForPlayerIds, (Ids{1, 5}));
             EXPECT_EQ(v.voterPlayerIds, (Ids{5}));
         }},
        {17, "votingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.votingFinishedEvent.value().playerId, 3); }},
        {18, "defendingStartedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defendingStartedEvent.value().playerId, 3); }},
        {19, "defendingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defendingFinishedEvent.value().playerId, 3); }},
        {20, "defenseVotingStartedEvent",
         R"({"playerId":3,"quorum":3,"isFirstPlayer":false,"voteAvailableForPlayerIds":[1,5],"voterPlayerIds":[1]})",
         [](const E& e) {  // both id lists, like the first vote
             const auto& v = e.defenseVotingStartedEvent.value();
             EXPECT_EQ(v.quorum, 3);
             EXPECT_EQ(v.voteAvailableForPlayerIds, (Ids{1, 5}));
             EXPECT_EQ(v.voterPlayerIds, (Ids{1}));
         }},
        {21, "defenseVotingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defenseVotingFinishedEvent.value().playerId, 3); }},
        {22, "statusQueryRequestStartedEvent", R"({"playerIds":[1]})",
         [](const E& e) {
             EXPECT_EQ(e.statusQueryRequestStartedEvent.value().playerIds, (Ids{1}));
             // The wire object has no such count, so the conversion works it out from the seats:
             // five seats less the dead 2 and 4 gives 3. Only one player has asked for the query,
             // so the length of playerIds cannot give this answer by accident.
             EXPECT_EQ(e.statusQueryRequestStartedEvent->voteNeededCount, 3);
         }},
        {24, "statusQueryResultStartedEvent", R"({"killedCitizenCount":1,"killedMafiaCount":0})",
         [](const E& e) {
             // The mafia count is sent as 0 and the independent count is not sent at all, so the
             // check covers both a real zero and a missing field.
             EXPECT_EQ(e.statusQueryResultStartedEvent.value().killedMafiaCount, 0);
             EXPECT_FALSE(e.statusQueryResultStartedEvent->killedIndependentCount);
         }},
        {26, "willStartedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willStartedEvent.value().playerId, 2); }},
        {27, "willFinishedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willFinishedEvent.value().playerId, 2); }},
        {28, "lastNightResultStartedEvent",
         R"({"killedPlayerIds":[2,4],"hypnotizedPlayers":[{"playerId":1,"side":1}],"revivedPlayerId":0})",
         [](const E& e) {
             const auto& r = e.lastNightResultStartedEvent.value();
             EXPECT_EQ(r.killedPlayerIds, (Ids{2, 4}));
             ASSERT_EQ(r.hypnotizedPlayers.size(), 1u);
             // Side 1 has to become Mafia; the side travels inside each hypnotized player's entry,
             // next to that player's id.
             EXPECT_EQ(r.hypnotizedPlayers[0].side, RolePlayingSide::Mafia);
             // Zero is sent explicitly and must come through as 0.
             EXPECT_EQ(r.revivedPlayerId, 0);
         }},
        {30, "playerExitResultStartedEvent",
         R"({"highestVoteRecordPlayerIds":[],"players":[{"side":0,"playerId":2},{"playerId":3,"hasArmor":true}]})",
         [](const E& e) {
             const auto& r = e.playerExitResultStartedEvent.value();
             EXPECT_TRUE(r.highestVoteRecordPlayerIds.empty());
             ASSERT_EQ(r.players.size(), 2u);
             EXPECT_EQ(r.players[0].side, RolePlayingSide::Citizen);
             // Side 0 is a real value, Citizen, as the entry before shows. An entry without a side
             // must therefore read as unset and not as a Citizen.
             EXPECT_FALSE(r.players[1].side);
             EXPECT_TRUE(r.players[1].hasArmor);
         }},
        {33, "shootTurnStartedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.shootTurnStartedEvent.value().playerId, 5); }},
        {34, "shootTurnFinishedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.shootTurnFinishedEvent.value().playerId, 5); }},
        {39, "governorDecisionStartedEvent", R"({"votedPlayerId":3})",
         [](const E& e) { EXPECT_EQ(e.governorDecisionStartedEvent.value().votedPlayerId, 3); }},
        {40, "governorDecisionFinishedEvent", R"({"canceledTheVote":true})",
         [](const E& e) { EXPECT_TRUE(e.governorDecisionFinishedEvent.value().canceledTheVote); }},
        {41, "exploderTurnStartedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.exploderTurnStartedEvent.value().playerId, 1); }},
        {42, "exploderTurnFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.exploderTurnFinishedEvent.value().playerId, 1); }},
        {43, "samuraiTurnStartedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.samuraiTurnStartedEvent.value().playerId, 5); }},
        {44, "samuraiTurnFinishedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.samuraiTurnFinishedEvent.value().playerId, 5); }},
        {47, "interrogateVotingStartedEvent", R"({"PlayerId":1,"VotedPlayerId":3})",
         [](const E& e) {
             // The wire keys of this record and of the next one start with a capital letter,
             // unlike the other rows of this table, and still have to land in the model's playerId
             // and votedPlayerId.
             EXPECT_EQ(e.interrogateVotingStartedEvent.value().playerId, 1);
             EXPECT_EQ(e.interrogateVotingStartedEvent->votedPlayerId, 3);
         }},
        {48, "interrogateVotingFinishedEvent", R"({"PlayerId":1})",
         [](const E& e) { EXPECT_EQ(e.interrogateVotingFinishedEvent.value().playerId, 1); }},
        {50, "interrogatorDecisionFinishedEvent", R"({"accepted":true})",
         [](const E& e) { EXPECT_TRUE(e.interrogatorDecisionFinishedEvent.value().accepted); }},
        {51, "interrogatedPlayerTurnStartedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.interrogatedPlayerTurnStartedEvent.value().playerId, 3); }},
        {52, "interrogatedPlayerTurnFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.interrogatedPlayerTurnFinishedEvent.value().playerId, 3); }},
    };
    // Types 37 and 38 have no row and are left out of the timer-only pass as well, so this table
    // claims nothing about them. All other numbers up to 52 are converted.
    CheckPhases(cases, 52, {37, 38}, RolePlaying);
}

// Most rows here check one telling field, since the records resemble the role-playing ones. What
// differs is the numbering of the interrogation phases, 37 to 42, and the shape of the exit
// result.
TEST(GameSnapshotConversion, EveryInterrogatorPhaseCarriesItsData) {
    using E = InterrogatorGameModelService::EventModel;
    const std::vector<PhaseCase<E>> cases = {
        {3, "playerIntroductionTurnStartedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnStartedEvent.value().playerId, 1); }},
        {4, "playerIntroductionTurnFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnFinishedEvent.value().playerId, 1); }},
        {7, "showingTurnsEvent", R"({"direction":0,"starterPlayerId":5,"isFinal":false})",
         [](const E& e) { EXPECT_EQ(e.showingTurnsEvent.value().starterPlayerId, 5); }},
        {10, "playerTurnStartedEvent", R"({"challengeAvailableForPlayerIds":[3],"challengeRequesters":[],"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerTurnStartedEvent.value().challengeAvailableForPlayerIds, (Ids{3})); }},
        {11, "playerTurnFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerTurnFinishedEvent.value().playerId, 1); }},
        {14, "challengeStartedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.challengeStartedEvent.value().playerId, 3); }},
        {15, "challengeFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.challengeFinishedEvent.value().playerId, 3); }},
        {16, "votingStartedEvent", R"({"playerId":1,"quorum":2,"voteAvailableForPlayerIds":[3,5],"voterPlayerIds":[]})",
         [](const E& e) { EXPECT_EQ(e.votingStartedEvent.value().voteAvailableForPlayerIds, (Ids{3, 5})); }},
        {17, "votingFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.votingFinishedEvent.value().playerId, 1); }},
        {18, "defendingStartedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.defendingStartedEvent.value().playerId, 1); }},
        {19, "defendingFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.defendingFinishedEvent.value().playerId, 1); }},
        {20, "defenseVotingStartedEvent", R"({"playerId":1,"voteAvailableForPlayerIds":[3],"voterPlayerIds":[3]})",
         [](const E& e) { EXPECT_EQ(e.defenseVotingStartedEvent.value().voterPlayerIds, (Ids{3})); }},
        {21, "defenseVotingFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.defenseVotingFinishedEvent.value().playerId, 1); }},
        {22, "statusQueryRequestStartedEvent", R"({"playerIds":[1,3]})",
         [](const E& e) { EXPECT_EQ(e.statusQueryRequestStartedEvent.value().voteNeededCount, 3); }},
        {24, "statusQueryResultStartedEvent", R"({"killedCitizenCount":1,"killedMafiaCount":1})",
         [](const E& e) { EXPECT_EQ(e.statusQueryResultStartedEvent.value().killedMafiaCount, 1); }},
        {26, "willStartedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willStartedEvent.value().playerId, 2); }},
        {27, "willFinishedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willFinishedEvent.value().playerId, 2); }},
        {28, "lastNightResultStartedEvent", R"({"killedPlayerIds":[4]})",
         [](const E& e) { EXPECT_EQ(e.lastNightResultStartedEvent.value().killedPlayerIds, (Ids{4})); }},
        {30, "playerExitResultStartedEvent", R"({"highestVoteRecordPlayerIds":[],"playerId":2})",
         [](const E& e) {
             // In this mode the exit result names a single player, where the role-playing record
             // carries a list of players with their sides.
             EXPECT_EQ(e.playerExitResultStartedEvent.value().playerId, 2);
             EXPECT_FALSE(e.playerExitResultStartedEvent->isMafia);  // left without showing a side
         }},
        {37, "interrogateVotingStartedEvent", R"({"playerId":5})",
         [](const E& e) {
             EXPECT_EQ(e.interrogateVotingStartedEvent.value().playerId, 5);
             EXPECT_FALSE(e.interrogateVotingStartedEvent->votedPlayerId);  // not chosen yet
         }},
        {38, "interrogateVotingFinishedEvent", R"({"PlayerId":5})",
         [](const E& e) { EXPECT_EQ(e.interrogateVotingFinishedEvent.value().playerId, 5); }},
        {40, "interrogatorDecisionFinishedEvent", R"({"accepted":false})",
         [](const E& e) { EXPECT_FALSE(e.interrogatorDecisionFinishedEvent.value().accepted); }},
        {41, "interrogatedPlayerTurnStartedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.interrogatedPlayerTurnStartedEvent.value().playerId, 3); }},
        {42, "interrogatedPlayerTurnFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.interrogatedPlayerTurnFinishedEvent.value().playerId, 3); }},
    };
    // Nothing is excluded, so every number from 0 to 42 without a row, such as 12, 33 or 39, is
    // converted as a timer-only phase.
    CheckPhases(cases, 42, {}, Interrogator);
}

// Commando keeps the shooting turns at 33 and 34 as role-playing does, but has fields of its own
// in two records: citizenSuccessfulShooting in the night result and exited in the exit result.
TEST(GameSnapshotConversion, EveryCommandoPhaseCarriesItsData) {
    using E = CommandoGameModelService::EventModel;
    const std::vector<PhaseCase<E>> cases = {
        {3, "playerIntroductionTurnStartedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnStartedEvent.value().playerId, 1); }},
        {4, "playerIntroductionTurnFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerIntroductionTurnFinishedEvent.value().playerId, 1); }},
        {7, "showingTurnsEvent", R"({"direction":1,"starterPlayerId":3,"isFinal":true})",
         [](const E& e) { EXPECT_TRUE(e.showingTurnsEvent.value().isFinal); }},
        {10, "playerTurnStartedEvent", R"({"challengeRequesters":[{"accepted":false,"playerId":5}],"playerId":1})",
         [](const E& e) {
             const auto& t = e.playerTurnStartedEvent.value();
             // The requester is sent with accepted set to false and must still be listed: the flag
             // must not act as a filter.
             ASSERT_EQ(t.challengeRequesters.size(), 1u);
             EXPECT_EQ(t.challengeRequesters[0].playerId, 5);
             EXPECT_TRUE(t.challengeAvailableForPlayerIds.empty());  // left out: empty
         }},
        {11, "playerTurnFinishedEvent", R"({"playerId":1})",
         [](const E& e) { EXPECT_EQ(e.playerTurnFinishedEvent.value().playerId, 1); }},
        {14, "challengeStartedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.challengeStartedEvent.value().playerId, 5); }},
        {15, "challengeFinishedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.challengeFinishedEvent.value().playerId, 5); }},
        {16, "votingStartedEvent", R"({"playerId":3,"isFirstPlayer":true,"quorum":2,"voterPlayerIds":[1]})",
         [](const E& e) {
             EXPECT_TRUE(e.votingStartedEvent.value().isFirstPlayer);
             EXPECT_EQ(e.votingStartedEvent->voterPlayerIds, (Ids{1}));
         }},
        {17, "votingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.votingFinishedEvent.value().playerId, 3); }},
        {18, "defendingStartedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defendingStartedEvent.value().playerId, 3); }},
        {19, "defendingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defendingFinishedEvent.value().playerId, 3); }},
        {20, "defenseVotingStartedEvent", R"({"playerId":3,"quorum":2,"voteAvailableForPlayerIds":[1,5],"voterPlayerIds":[5]})",
         [](const E& e) {
             EXPECT_EQ(e.defenseVotingStartedEvent.value().voteAvailableForPlayerIds, (Ids{1, 5}));
             EXPECT_EQ(e.defenseVotingStartedEvent->voterPlayerIds, (Ids{5}));
         }},
        {21, "defenseVotingFinishedEvent", R"({"playerId":3})",
         [](const E& e) { EXPECT_EQ(e.defenseVotingFinishedEvent.value().playerId, 3); }},
        {22, "statusQueryRequestStartedEvent", R"({"playerIds":[]})",
         [](const E& e) { EXPECT_EQ(e.statusQueryRequestStartedEvent.value().voteNeededCount, 3); }},
        {24, "statusQueryResultStartedEvent", R"({"killedCitizenCount":2,"killedMafiaCount":0})",
         [](const E& e) { EXPECT_EQ(e.statusQueryResultStartedEvent.value().killedCitizenCount, 2); }},
        {26, "willStartedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willStartedEvent.value().playerId, 2); }},
        {27, "willFinishedEvent", R"({"playerId":2})",
         [](const E& e) { EXPECT_EQ(e.willFinishedEvent.value().playerId, 2); }},
        {28, "lastNightResultStartedEvent", R"({"citizenSuccessfulShooting":true,"killedPlayerIds":[]})",
         [](const E& e) {
             // An empty list of killed players and a successful shot are sent together, so the
             // flag must be read from the wire and not inferred from the list.
             EXPECT_TRUE(e.lastNightResultStartedEvent.value().citizenSuccessfulShooting);
             EXPECT_TRUE(e.lastNightResultStartedEvent->killedPlayerIds.empty());
         }},
        {30, "playerExitResultStartedEvent", R"({"exited":false,"highestVoteRecordPlayerIds":[],"playerId":4})",
         [](const E& e) {
             EXPECT_EQ(e.playerExitResultStartedEvent.value().exited, false);  // the Guard stays
             EXPECT_EQ(e.playerExitResultStartedEvent->playerId, 4);
         }},
        {33, "shootTurnStartedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.shootTurnStartedEvent.value().playerId, 5); }},
        {34, "shootTurnFinishedEvent", R"({"playerId":5})",
         [](const E& e) { EXPECT_EQ(e.shootTurnFinishedEvent.value().playerId, 5); }},
    };
    // The range ends two past the last row, so 35 and 36 are also converted as timer-only phases.
    CheckPhases(cases, 36, {}, Commando);
}

// The status query counts the living players of the snapshot, whatever the requests.
TEST(GameSnapshotConversion, TheStatusQueryCountsTheLivingPlayers) {
    // The seats are a JSON array as text, and living is the number the conversion must work out
    // from them.
    struct Case {
        const char* name;
        const char* players;
        std::int32_t living;
    };
    // Only isDead lowers the count: ten seats with three dead give 7, while a seat that has left
    // but is not dead still counts, which gives 2. With all seats dead or no seats at all the
    // count is 0, a normal value and not a failure.
    const std::vector<Case> cases = {
        {"ten seats, three dead",
         R"([{"id":1},{"id":2,"isDead":true},{"id":3},{"id":4},{"id":5,"isDead":true},{"id":6},{"id":7},)"
         R"({"id":8,"isDead":true},{"id":9},{"id":10}])",
         7},
        {"nobody alive", R"([{"id":1,"isDead":true},{"id":2,"isDead":true}])", 0},
        {"a seat that left but lives", R"([{"id":1,"hasLeftTheGame":true},{"id":2}])", 2},
        {"no seats", R"([])", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case carries five requests, from ids 1 to 5, and no case expects 5. A conversion
        // that counted requests in place of living seats would therefore fail each of them.
        const std::string json = std::string(R"({"game":{"id":"g","players":)") + c.players +
                                 R"(,"event":{"type":22,"statusQueryRequestStartedEvent":{"playerIds":[1,2,3,4,5]}}}})";
        // One JSON text serves all three modes because type 22 with this record is the status
        // query in each. The two value() calls make a missing phase or record throw, and the
        // temporary model lives until the whole comparison is done.
        EXPECT_EQ(RolePlaying(json)->events.value().statusQueryRequestStartedEvent.value().voteNeededCount, c.living);
        EXPECT_EQ(Interrogator(json)->events.value().statusQueryRequestStartedEvent.value().voteNeededCount, c.living);
        EXPECT_EQ(Commando(json)->events.value().statusQueryRequestStartedEvent.value().voteNeededCount, c.living);
    }
}

// What the server may leave out: the phase, a phase's record, lists, the voice server. None of
// it fails the conversion; lists read as empty.
TEST(GameSnapshotConversion, WhatTheServerLeavesOutConvertsToNoneOrEmpty) {
    // The smallest snapshot used here: a game with nothing but its id. Everything else the model
    // shows must come from defaults.
    const auto bare = RolePlaying(R"({"game":{"id":"g"}})");
    EXPECT_FALSE(bare->events);
    EXPECT_TRUE(bare->players.empty());
    EXPECT_TRUE(bare->moderators.empty());
    EXPECT_TRUE(bare->gifts.empty());
    EXPECT_TRUE(bare->roles.empty());
    EXPECT_EQ(bare->hostAddress, "");
    // The port is left unset and not given as 0, so a reader has to test it before connecting,
    // even though the host address beside it is a plain empty string.
    EXPECT_FALSE(bare->port);

    // A phase without its record (the Commando table reads it without a test) and a record
    // without its lists.
    const auto missing = Commando(R"({"game":{"id":"g","event":{"type":16}}})");
    ASSERT_TRUE(missing->events);
    EXPECT_FALSE(missing->events->votingStartedEvent);
    const auto emptyVote = Commando(R"({"game":{"id":"g","event":{"type":16,"votingStartedEvent":{"playerId":2}}}})");
    // The record is present because its key was sent, even though only playerId is inside. A
    // missing record and a record with empty lists are thus two different results.
    ASSERT_TRUE(emptyVote->events->votingStartedEvent);
    EXPECT_TRUE(emptyVote->events->votingStartedEvent->voterPlayerIds.empty());
    EXPECT_TRUE(emptyVote->events->votingStartedEvent->voteAvailableForPlayerIds.empty());

    // The conversion copies every record present, whatever the type says, and passes unknown
    // types through.
    const auto odd = RolePlaying(R"({"game":{"id":"g","event":{"type":37,"willStartedEvent":{"playerId":4}}}})");
    // In the phase table willStartedEvent belongs to type 26, yet here it comes with 37. Both must
    // survive as sent, so a reader of the model cannot take a record's presence as proof of the
    // phase.
    EXPECT_EQ(static_cast<int>(odd->events.value().type), 37);
    EXPECT_EQ(odd->events->willStartedEvent.value().playerId, 4);
}

// The REST and push forms differ in the audio flag, the voice endpoint and where gameType comes
// from; the game type is carried over only from a model of the same game.
template <class TModel, class TSnapshot>
void CheckForms(const char* sample, const std::function<std::shared_ptr<TModel>(const TSnapshot&,
                                                                                 const SnapshotConversionForm&,
                                                                                 const TModel*)>& convert) {
    // One decoded snapshot serves all the cases below. It is const, so no conversion can alter
    // what the next one sees.
    const TSnapshot snapshot = Decode<TSnapshot>(sample);
    // Taken from the sample itself, so that a held model built with it counts as the same game
    // whatever id the sample has.
    const std::string id = snapshot.game.id;
    // Builds the least a held model needs for this test, an id and perhaps a game type; the rest
    // stays at its defaults.
    auto heldModel = [](std::string gameId, std::optional<GameType> type) {
        auto m = std::make_shared<TModel>();
        m->id = std::move(gameId);
        m->gameType = type;
        return m;
    };
    struct Case {
        const char* name;
        SnapshotConversionForm form;
        // The model the caller already has, or null for none. The case owns it, so the raw pointer
        // passed to the conversion stays valid throughout the call.
        std::shared_ptr<TModel> held;
        bool audio;
        // Whether the port and host address must be carried over from the snapshot.
        bool endpoint;
        std::optional<GameType> gameType;
    };
    // Ranked survives in one case only: a push over a held model with the same id and a type. REST
    // gives no type even over a ranked model of this game, and a push over "another" drops
    // Friendly, because a type from a different game would mislabel this one.
    const std::vector<Case> cases = {
        {"REST", SnapshotConversionForm::Rest(), nullptr, false, true, std::nullopt},
        {"REST over a model of this game", SnapshotConversionForm::Rest(), heldModel(id, GameType::Ranked), false,
         true, std::nullopt},
        {"push with nothing held", SnapshotConversionForm::Push(), nullptr, true, false, std::nullopt},
        {"push over a ranked model of this game", SnapshotConversionForm::Push(), heldModel(id, GameType::Ranked),
         true, false, GameType::Ranked},
        {"push over a model of this game without a type", SnapshotConversionForm::Push(),
         heldModel(id, std::nullopt), true, false, std::nullopt},
        {"push over a model of another game", SnapshotConversionForm::Push(),
         heldModel("another", GameType::Friendly), true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three arguments are given because a std::function does not carry the default
        // argument that the plain calls in the helpers use.
        const auto m = convert(snapshot, c.form, c.held.get());
        EXPECT_EQ(m->isAudioOn, c.audio);
        EXPECT_EQ(m->gameType, c.gameType);
        // The REST cases expect a port, so every sample passed to CheckForms must contain one.
        EXPECT_EQ(m->port.has_value(), c.endpoint);
        if (c.endpoint) {
            EXPECT_EQ(m->port, snapshot.port);
            EXPECT_EQ(m->hostAddress, snapshot.hostAddress);
        } else {
            // The address type differs between the modes, so the check compares with that type's
            // own default value in place of a fixed empty string.
            EXPECT_EQ(m->hostAddress, decltype(m->hostAddress){});
        }
        EXPECT_EQ(m->id, id);
        // The forms differ in a few fields only; the id and the seats must come through in both,
        // so every sample also needs at least one seat.
        EXPECT_FALSE(m->players.empty());
        if (c.held) {
            EXPECT_NE(m.get(), c.held.get());  // always a new model
        }
    }
}

// The block around each mode ends its trace, so a failure is reported with one mode name followed
// by the name of the case inside it.
TEST(GameSnapshotConversion, TheRestAndPushFormsOfEachMode) {
    {
        SCOPED_TRACE("RolePlaying");
        // The model and snapshot types have to be written out, since the compiler cannot deduce
        // them from a plain function passed where a std::function is expected.
        CheckForms<RolePlayingGameModelService, RolePlayingGameSignalrModel>(SnapshotSamples::kRolePlaying,
                                                                              ConvertToRolePlayingGameModel);
    }
    {
        SCOPED_TRACE("Interrogator");
        CheckForms<InterrogatorGameModelService, InterrogatorGameSignalrModel>(SnapshotSamples::kInterrogator,
                                                                                ConvertToInterrogatorGameModel);
    }
    {
        SCOPED_TRACE("Commando");
        CheckForms<CommandoGameModelService, CommandoGameSignalrModel>(SnapshotSamples::kCommando,
                                                                        ConverToCommandoGameModel);
    }
}

}  // namespace
