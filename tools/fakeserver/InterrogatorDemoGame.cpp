/*
 * Builds one complete scripted game as an ordered list of named steps, plus the reactions to
 * client calls, and separately the JSON record of how that game ended. The script is filled
 * through the step helper: each step takes a snapshot of a small local table state, turned into
 * JSON when the step is added, so the order of the statements is the order of play. Reactions tie
 * themselves to steps by step name. The end record is not derived from the script, so a change to
 * the plot, the seats or the roles has to be made in both.
 */
#include "fakeserver/InterrogatorDemoGame.hpp"

#include "fakeserver/DemoTableSteps.hpp"

#include <set>
#include <string>

namespace fakeserver {

namespace {

// Sizes kRoles and bounds both seat loops. Seats are numbered from 1, so the role of seat n is
// kRoles[n - 1].
constexpr int kSeats = 10;  // an Interrogator table always has ten seats

// The roles by seat (InterrogatorGameRole): the Godfather (the own user), the Fraudster and the
// Nato play the mafia; the Interrogator, Detective, Doctor, Researcher, Invulnerable and two
// citizens the city.
constexpr int kRoles[kSeats] = {5, 4, 6, 0, 1, 2, 7, 3, 8, 8};
// Holds for seats 1 to 3 because kRoles puts the mafia roles first; reordering the roles means
// changing this test too.
bool IsMafia(int seat) { return seat <= 3; }

// Seat 1 gets the real user's id and the others a made-up one, so seat 7 is user 1007. An own user
// id from 1002 to 1010 would collide with another seat.
std::int64_t SeatUser(const InterrogatorDemoOptions& o, int seat) { return seat == 1 ? o.ownUserId : 1000 + seat; }

}  // namespace

ScriptedGameScript InterrogatorDemoGame(const InterrogatorDemoOptions& options) {
    // Builds a JSON array of six gifts by hand. Odd ids cost coins and even ids gems: gift 1
    // requires 10 coins, gift 2 requires 2 gems, gift 3 requires 30 coins.
    std::string gifts = "[";
    for (int g = 1; g <= 6; ++g)
        gifts += std::string(g > 1 ? "," : "") + R"({"id":)" + std::to_string(g) +
                 (g % 2 ? R"(,"requiredCoins":)" + std::to_string(10 * g) : R"(,"requiredGems":)" + std::to_string(g)) + "}";
    gifts += "]";
    ScriptedGameScript script;
    script.hub = kInterrogatorHub;
    script.ownUserId = options.ownUserId;
    // The seat callback captures the options by value, so it doesn't depend on how long the
    // caller's object lives.
    DemoTableSteps steps(script, {.gameId = options.gameId,
                                  .phase = options.phase,
                                  .seatUser = [options](int seat) { return SeatUser(options, seat); },
                                  .isMafia = IsMafia,
                                  .seats = kSeats,
                                  .viewerCount = 2,
                                  .avatar = 1,
                                  .gifts = gifts});

    // The part of the table that changes during play. A next of 0 means that no seat is up next,
    // which is also how the last speaking turn leaves it.
    struct Seats {
        std::set<int> dead{};
        std::set<int> interrogated{};
        int next = 0;
    };
    // Renders the whole table for one GameUpdated push from the values seats holds at the moment
    // of the call. Any change to seats must therefore come before the step that should show it;
    // later changes don't reach steps already added.
    const auto state = [&](int day, const std::string& event, const Seats& s) {
        const auto interrogated = [&](int n) { return std::string(R"(,"interrogated":)") + Flag(s.interrogated.count(n)); };
        // The own role is written out here as 5 and has to agree with kRoles[0].
        return steps.State(R"({"role":5,"traded":false})", day, event, steps.Players(s.dead, s.next, interrogated));
    };
    // Lists the same three seats that IsMafia accepts. The text is used in the introduction night
    // and again when the later night starts.
    const std::string introduction = steps.Introduction({{1, kRoles[0]}, {2, kRoles[1]}, {3, kRoles[2]}});

    Seats seats;
    steps.Add("roles shown", {{"GameUpdated", state(1, steps.Event(0), seats)}}, steps.Rooms(false), kDemoRolesShown);
    // The introduction day takes the role card off the table.
    steps.Add("introduction day", {{"GameUpdated", state(1, steps.Event(1), seats)}});
    // The room switch made here with true is undone by the next step, which passes false; the
    // later night is paired in the same way.
    steps.Add("introduction night",
              {{"GameUpdated", state(1, steps.Event(5), seats)},
               {"DoingNightActionNotified", steps.Notice(0, R"("mafiaIntroduceItSelf":)" + introduction)},
               {"MafiaTeamIntroduced", "[" + introduction + "]"}},
              steps.Rooms(true));
    steps.Add("introduction night finished", {{"GameUpdated", state(1, steps.Event(6), seats)}}, steps.Rooms(false));
    steps.Add("day started", {{"GameUpdated", state(1, steps.Event(8), seats)}});
    // One step for each seat. In seat 1's turn next is 2, and in seat 10's it is 0 because nobody
    // follows. The step name is built from the number, and the GoNext reaction relies on the exact
    // text "turn of seat 1".
    for (int n = 1; n <= kSeats; ++n) {
        seats.next = n < kSeats ? n + 1 : 0;
        const std::string turn = R"("playerTurnStartedEvent":{"playerId":)" + steps.Id(n) +
                                 R"(,"challengeAvailableForPlayerIds":)" + steps.EverybodyBut({n}) +
                                 R"(,"challengeRequesters":[]})";
        steps.Add("turn of seat " + std::to_string(n), {{"GameUpdated", state(1, steps.Event(10, turn), seats)}});
    }
    seats.next = 0;
    const std::string voting = R"("votingStartedEvent":{"playerId":)" + steps.Id(5) +
                               R"(,"isFirstPlayer":true,"quorum":5,"voteAvailableForPlayerIds":)" + steps.EverybodyBut({5}) +
                               R"(,"voterPlayerIds":[]})";
    // The table update comes first, so the vote is already open when seat 6's vote arrives.
    steps.Add("vote on seat 5", {{"GameUpdated", state(1, steps.Event(16, voting), seats)}, {"VotedToGoOut", "[" + steps.Id(6) + "]"}});
    steps.Add("vote finished", {{"GameUpdated", state(1, steps.Event(17, steps.Record("votingFinishedEvent", 5)), seats)}});
    // The Interrogator (seat 4) brings seats 2 and 6 to the interrogation and goes on with it.
    seats.interrogated = {2, 6};
    steps.Add("interrogator decision", {{"GameUpdated", state(1, steps.Event(39), seats)}});
    steps.Add("interrogation accepted",
              {{"GameUpdated", state(1, steps.Event(40, R"("interrogatorDecisionFinishedEvent":{"accepted":true})"), seats)}});
    // Gives four steps, a start and a finish for seat 2 and then for seat 6. These are the seats
    // put into seats.interrogated above, and the two lists must match.
    for (int n : {2, 6}) {
        steps.Add("interrogated turn of seat " + std::to_string(n),
                  {{"GameUpdated", state(1, steps.Event(41, steps.Record("interrogatedPlayerTurnStartedEvent", n)), seats)}});
        steps.Add("interrogated turn of seat " + std::to_string(n) + " finished",
                  {{"GameUpdated", state(1, steps.Event(42, steps.Record("interrogatedPlayerTurnFinishedEvent", n)), seats)}});
    }
    // The reaction to the own user's vote names this step, so renaming it here alone would leave
    // that call unanswered.
    steps.Add("interrogation vote",
              {{"GameUpdated", state(1, steps.Event(37, R"("interrogateVotingStartedEvent":{"PlayerId":)" + steps.Id(1) + "}"), seats)}});
    steps.Add("interrogation vote finished",
              {{"GameUpdated", state(1, steps.Event(38, R"("interrogateVotingFinishedEvent":{"PlayerId":)" + steps.Id(1) + "}"), seats)}});
    // Cleared before the exit result, so from that step on no seat is shown as interrogated.
    seats.interrogated.clear();
    // Seat 2 is still alive in this state; it joins the dead only in the following step, once its
    // result has been shown.
    steps.Add("exit result",
              {{"GameUpdated", state(1,
                                     steps.Event(30, R"("playerExitResultStartedEvent":{"playerId":)" + steps.Id(2) +
                                                   R"(,"isMafia":true,"highestVoteRecordPlayerIds":[]})"),
                                     seats)}});
    seats.dead = {2};
    steps.Add("exit result finished", {{"GameUpdated", state(1, steps.Event(31), seats)}});
    // The night: the team meets again, chooses tonight's action (the Nato's choice comes in
    // with rank 2), aims and guesses a role.
    steps.Add("night started",
              {{"GameUpdated", state(1, steps.Event(12), seats)},
               {"DoingNightActionNotified", steps.Notice(0, R"("mafiaIntroduceItSelf":)" + introduction)},
               {"DoingNightActionNotified",
                steps.Notice(4, R"("selectAction":{"selectedActions":[],"availableActionTypes":[0,1,2]})")},
               {"MarkedAsSelectAction", "[1,2]"}},
              steps.Rooms(true));
    steps.Add("mafia aim", {{"DoingNightActionNotified", steps.Notice(2, R"("mafiaAim":{"mafiaAimedPlayers":[]})")}});
    // The guess names seat 4 with role 0, which is what kRoles[3] holds, so the Nato guesses
    // right. It carries rank 2, while the own user's guess is confirmed with rank 1 by the
    // IdentifyTheRole reaction.
    steps.Add("nato choice",
              {{"MafiaIsIdentifyingTheRole", "[]"},
               {"DoingNightActionNotified",
                steps.Notice(3, R"("identifyRole":{"identifiedRoles":[{"playerId":)" + steps.Id(4) + R"(,"rank":2,"role":0}]})")},
               {"MarkedAsIdentifyTheRole", "[" + steps.Id(4) + ",0,2]"}});
    steps.Add("night finished", {{"GameUpdated", state(1, steps.Event(13), seats)}}, steps.Rooms(false));
    // The assignment replaces the set, so seat 2 has to be listed again beside tonight's victim,
    // seat 7.
    seats.dead = {2, 7};
    // The day number passed to the state goes from 1 to 2 here and stays 2 to the end.
    steps.Add("night result",
              {{"GameUpdated", state(2, steps.Event(28, R"("lastNightResultStartedEvent":{"killedPlayerIds":[)" + steps.Id(7) + "]}"), seats)}});
    steps.Add("game finished",
              {{"GameUpdated", state(2, steps.Event(29), seats)}, {"GameUpdated", state(2, steps.Event(32), seats)}});

    // Each entry maps a client call to the pushes that answer it, with $caller, $1 and $2 as
    // placeholders in the argument text. For example, with 2 for $1, SelectAction is answered with
    // "[2,1]". Entries with .during are tied to the steps named there, and those names must equal
    // the ones given to steps.Add. GoNext pushes nothing and acts on the timeline instead.
    script.reactions = {
        {"VoteToGoOut", {{"VotedToGoOut", "[$caller]"}}},
        {"VoteToGoToDefense", {{"VotedToGoToDefense", "[$caller]"}}},
        {"RequestChallenge", {{"ChallengeRequested", "[$caller]"}}},
        {"RequestStatusQuery", {{"StatusQueryRequested", "[$caller]"}}},
        {"Like", {{"Liked", "[$caller]"}}},
        {"Dislike", {{"Disliked", "[$caller]"}}},
        {.on = "GoNext", .timeline = ScriptedTimeline::EndPhase, .during = {"turn of seat 1"}},
        {.on = "VoteForInterrogatedPlayerToGoOut",
         .pushes = {{"VotedForInterrogatedPlayerToGoOut", "[$1]"}},
         .during = {"interrogation vote"}},
        {.on = "SelectAction", .pushes = {{"MarkedAsSelectAction", "[$1,1]"}}, .during = {"night started"}},
        {.on = "MafiaAim", .pushes = {{"MarkedAsMafiaAim", "[$1,1,$2]"}}, .during = {"mafia aim"}},
        {.on = "IdentifyTheRole", .pushes = {{"MarkedAsIdentifyTheRole", "[$1,$2,1]"}}, .during = {"nato choice"}},
        {.on = "SendGift", .pushes = {{"GiftReceived", "[$caller,$1,$2]"}}},
        {.on = "SendSticker", .pushes = {{"StickerReceived", "[$caller,$1]"}}},
    };
    return script;
}

std::string InterrogatorDemoHistory(const InterrogatorDemoOptions& o) {
    // As the scripted game played it: the mafia lost seat 2 to the interrogation and won.
    std::string players;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const bool mafia = IsMafia(seat);
        // The entries must add up to the score below: seat 1 has 10 + 3 = 13, the other mafia
        // seats 10, seat 4 has -3 + 4 = 1 and the rest of the city -3.
        const std::string points = mafia ? (seat == 1 ? R"([{"type":0,"value":10},{"type":7,"value":3}])"
                                                       : R"([{"type":0,"value":10}])")
                                         : seat == 4 ? R"([{"type":1,"value":-3},{"type":12,"value":4}])"
                                                     : R"([{"type":1,"value":-3}])";
        const int score = mafia ? (seat == 1 ? 13 : 10) : seat == 4 ? 1 : -3;
        // Ids and roles come from the same helpers as the script, so a row matches the player seen
        // at the table. With the default options, seat 1's row starts with id 42, number 1 and has
        // role 5.
        players += std::string(seat > 1 ? "," : "") + R"({"id":)" + std::to_string(SeatUser(o, seat)) + R"(,"number":)" +
                   std::to_string(seat) + R"(,"displayName":"player )" + std::to_string(seat) +
                   R"(","avatarDetails":{"avatar":1,"crown":0,"frame":0},"role":)" + std::to_string(kRoles[seat - 1]) +
                   R"(,"traded":false,"score":)" + std::to_string(score) + R"(,"coinReward":)" + (mafia ? "20" : "5") +
                   R"(,"points":)" + points + "}";
    }
    return R"({"result":0,"time":"00:04:10","moderators":[],"players":[)" + players + "]}";
}

// Pass the options the script was built with; another ownUserId would give seat 1's row an id that
// differs from the one in the game.
void ServeInterrogatorDemoResult(FakeGameServer& server, const InterrogatorDemoOptions& options) {
    ServeDemoResult(server, "/api/v1/Games/GetInterrogatorGameHistory", InterrogatorDemoHistory(options));
}

}  // namespace fakeserver
