#include "fakeserver/CommandoDemoGame.hpp"

#include "fakeserver/DemoTableSteps.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fakeserver {

namespace {

constexpr int kSeats = 10;  // a Commando table always has ten seats

// The roles by seat (CommandoGameRole): Rifleman (the own user), Hostage Taker, Commando,
// Doctor, Guard, Detective, Godfather, Nato, two citizens.
constexpr int kRoles[kSeats] = {7, 4, 0, 2, 3, 1, 5, 6, 8, 8};
bool IsMafia(int seat) { return seat == 2 || seat == 7 || seat == 8; }

std::int64_t SeatUser(const CommandoDemoOptions& o, int seat) { return seat == 1 ? o.ownUserId : 2000 + seat; }

// What the seats show in a state.
struct Seats {
    std::set<int> dead{};
    std::set<int> ready{};  // declared ready to shoot this day
    int next = 0;
    bool ownGun = false;  // the own record holds a gun
};

}  // namespace

ScriptedGameScript CommandoDemoGame(const CommandoDemoOptions& options) {
    ScriptedGameScript script;
    script.hub = kCommandoHub;
    script.ownUserId = options.ownUserId;
    DemoTableSteps steps(script, {.gameId = options.gameId,
                                  .phase = options.phase,
                                  .seatUser = [options](int seat) { return SeatUser(options, seat); },
                                  .isMafia = IsMafia,
                                  .seats = kSeats,
                                  .viewerCount = 3,
                                  .avatar = 2,
                                  .gifts = R"([{"id":1,"requiredCoins":10},{"id":2,"requiredGems":2},{"id":3,"requiredCoins":30}])"});
    // The steps below read as the other demo games', with the shared builders under these names.
    const auto id = [&](int seat) { return steps.Id(seat); };
    const auto record = [&](const std::string& name, int seat) { return steps.Record(name, seat); };
    const auto notice = [&](int type, const std::string& body) { return steps.Notice(type, body); };
    const auto rooms = [&](bool night) { return steps.Rooms(night); };
    const auto add = [&](std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice = {},
                         std::chrono::milliseconds atLeast = {}) {
        steps.Add(std::move(label), std::move(pushes), std::move(voice), atLeast);
    };

    const auto state = [&](int day, int type, const std::string& body, const Seats& s) {
        const auto ready = [&](int n) { return std::string(R"(,"readyToShoot":)") + Flag(s.ready.count(n)); };
        const std::string own = std::string(R"({"role":7,"hasGun":)") + Flag(s.ownGun) + "}";
        return steps.State(own, day, steps.Event(type, body), steps.Players(s.dead, s.next, ready));
    };
    const std::string introduction = steps.Introduction({{2, kRoles[1]}, {7, kRoles[6]}, {8, kRoles[7]}});
    const auto guns = [&](const std::map<int, bool>& given) {
        std::string out = R"("giveGun":{"hostage":false,"givedGunPlayers":[)";
        for (const auto& [seat, real] : given)
            out += std::string(out.back() == '[' ? "" : ",") + R"({"playerId":)" + id(seat) + R"(,"hasBullet":)" + Flag(real) + "}";
        return out + "]}";
    };

    Seats seats;
    add("roles shown", {{"GameUpdated", state(1, 0, "", seats)}}, rooms(false), kDemoRolesShown);
    // The introduction day takes the role card off the table.
    add("introduction day", {{"GameUpdated", state(1, 1, "", seats)}});
    add("introduction night",
        {{"GameUpdated", state(1, 5, "", seats)}, {"MafiaTeamIntroduced", "[" + introduction + "]"}}, rooms(true));
    add("introduction night finished", {{"GameUpdated", state(1, 6, "", seats)}}, rooms(false));
    add("day started", {{"GameUpdated", state(1, 8, "", seats)}});
    for (int n = 1; n <= kSeats; ++n) {
        seats.next = n < kSeats ? n + 1 : 0;
        std::string others = "[";
        for (int m = 1; m <= kSeats; ++m)
            if (m != n) others += std::string(others.size() > 1 ? "," : "") + id(m);
        const std::string turn = R"("playerTurnStartedEvent":{"playerId":)" + id(n) +
                                 R"(,"challengeAvailableForPlayerIds":)" + others + R"(],"challengeRequesters":[]})";
        add("turn of seat " + std::to_string(n), {{"GameUpdated", state(1, 10, turn, seats)}});
    }
    seats.next = 0;
    const std::string voting = R"("votingStartedEvent":{"playerId":)" + id(5) +
                               R"(,"isFirstPlayer":true,"quorum":5,"voteAvailableForPlayerIds":[)" + id(1) + "," +
                               id(6) + R"(],"voterPlayerIds":[]})";
    add("vote on seat 5", {{"GameUpdated", state(1, 16, voting, seats)}, {"VotedToGoOut", "[" + id(6) + "]"}});
    add("vote finished", {{"GameUpdated", state(1, 17, record("votingFinishedEvent", 5), seats)}});
    // Seat 5 has the votes but is the Guard: the server keeps him in the game.
    add("exit result",
        {{"GameUpdated",
          state(1, 30, R"("playerExitResultStartedEvent":{"exited":false,"playerId":)" + id(5) + R"(,"highestVoteRecordPlayerIds":[]})",
                seats)}});
    add("exit result finished", {{"GameUpdated", state(1, 31, "", seats)}});
    // The night: the Hostage Taker takes the Doctor; the own Rifleman hands out the guns through
    // the seats and the gun dialog (each GiveGun is echoed), then the server confirms them.
    add("night started",
        {{"GameUpdated", state(1, 12, "", seats)},
         {"MarkedAsTakeHostage", "[" + id(4) + ",true]"},
         {"DoingNightActionNotified", notice(8, guns({}))}},
        rooms(true));
    add("guns given",
        {{"MarkedAsGiveGun", "[" + id(3) + ",true]"},
         {"MarkedAsGiveGun", "[" + id(1) + ",false]"},
         {"DoingNightActionNotified", notice(8, guns({{3, true}, {1, false}}))}});
    add("night finished", {{"GameUpdated", state(1, 13, "", seats)}}, rooms(false));
    seats.dead = {7};
    add("night result",
        {{"GameUpdated", state(2, 28, R"("lastNightResultStartedEvent":{"killedPlayerIds":[)" + id(7) +
                                          R"(],"citizenSuccessfulShooting":true})", seats)}});
    add("night result finished", {{"GameUpdated", state(2, 29, "", seats)}});
    seats.ownGun = true;
    add("second day", {{"GameUpdated", state(2, 8, "", seats)}});
    // The own turn: the gun button declares the own blank (ReadyToShoot is echoed).
    add("own turn with the gun",
        {{"GameUpdated", state(2, 10, R"("playerTurnStartedEvent":{"playerId":)" + id(1) +
                                          R"(,"challengeAvailableForPlayerIds":[],"challengeRequesters":[]})", seats)}});
    seats.ready = {1, 3};
    add("gun holders ready",
        {{"PlayerIsReadyToShoot", "[" + id(3) + "]"},
         {"GameUpdated", state(2, 11, record("playerTurnFinishedEvent", 1), seats)}});
    // The shoot turns: seat 3's real bullet into the Nato, seat 6's blank into the Hostage Taker.
    add("shoot turn of seat 3",
        {{"GameUpdated", state(2, 33, record("shootTurnStartedEvent", 3), seats)}, {"Shooted", "[" + id(8) + ",true]"}});
    seats.dead = {7, 8};
    add("shoot turn of seat 3 finished", {{"GameUpdated", state(2, 34, record("shootTurnFinishedEvent", 3), seats)}});
    // The own shoot turn: a tap on a seat shoots the blank at it.
    add("shoot turn of seat 1", {{"GameUpdated", state(2, 33, record("shootTurnStartedEvent", 1), seats)}});
    seats.ownGun = false;
    add("shoot turn of seat 1 finished", {{"GameUpdated", state(2, 34, record("shootTurnFinishedEvent", 1), seats)}});
    add("game finished", {{"GameUpdated", state(2, 32, "", seats)}});

    script.reactions = {
        {"VoteToGoOut", {{"VotedToGoOut", "[$caller]"}}},
        {"VoteToGoToDefense", {{"VotedToGoToDefense", "[$caller]"}}},
        {"RequestChallenge", {{"ChallengeRequested", "[$caller]"}}},
        {"Like", {{"Liked", "[$caller]"}}},
        {"Dislike", {{"Disliked", "[$caller]"}}},
        {"ReadyToShoot", {{"PlayerIsReadyToShoot", "[$caller]"}}},
        {.on = "Shoot", .pushes = {{"Shooted", "[$1,false]"}}, .during = {"shoot turn of seat 1"}},
        {.on = "GoNext", .timeline = ScriptedTimeline::EndPhase, .during = {"turn of seat 1"}},
        {.on = "GiveGun", .pushes = {{"MarkedAsGiveGun", "[$1,$2]"}}, .during = {"night started", "guns given"}},
        {.on = "TakeGun", .pushes = {{"GunTaken", "[$1]"}}, .during = {"night started", "guns given"}},
        {.on = "SendGift", .pushes = {{"GiftReceived", "[$caller,$1,$2]"}}},
        {.on = "SendSticker", .pushes = {{"StickerReceived", "[$caller,$1]"}}},
    };
    return script;
}

std::string CommandoDemoHistory(const CommandoDemoOptions& o) {
    // As the scripted game played it: the city shot the Godfather and the Nato and won.
    std::string players;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const bool mafia = IsMafia(seat);
        const std::string points = mafia ? R"([{"type":1,"value":-3}])"
                                   : seat == 1 ? R"([{"type":0,"value":10},{"type":12,"value":4}])"
                                   : seat == 3 ? R"([{"type":0,"value":10},{"type":10,"value":5}])"
                                               : R"([{"type":0,"value":10}])";
        const int score = mafia ? -3 : seat == 1 ? 14 : seat == 3 ? 15 : 10;
        players += std::string(seat > 1 ? "," : "") + R"({"id":)" + std::to_string(SeatUser(o, seat)) + R"(,"number":)" +
                   std::to_string(seat) + R"(,"displayName":"player )" + std::to_string(seat) +
                   R"(","avatarDetails":{"avatar":2,"crown":0,"frame":0},"role":)" + std::to_string(kRoles[seat - 1]) +
                   R"(,"score":)" + std::to_string(score) + R"(,"coinReward":)" + (mafia ? "5" : "20") +
                   R"(,"points":)" + points + "}";
    }
    return R"({"result":1,"time":"00:05:20","moderators":[],"players":[)" + players + "]}";
}

void ServeCommandoDemoResult(FakeGameServer& server, const CommandoDemoOptions& options) {
    ServeDemoResult(server, "/api/v1/Games/GetCommandoGameHistory", CommandoDemoHistory(options));
}

}  // namespace fakeserver
