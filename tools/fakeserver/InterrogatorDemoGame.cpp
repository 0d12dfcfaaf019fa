#include "fakeserver/InterrogatorDemoGame.hpp"

#include <set>
#include <vector>

namespace fakeserver {

namespace {

constexpr int kSeats = 10;  // an Interrogator table always has ten seats

// The roles by seat (InterrogatorGameRole): the Godfather (the own user), the Fraudster and the
// Nato play the mafia; the Interrogator, Detective, Doctor, Researcher, Invulnerable and two
// citizens the city.
constexpr int kRoles[kSeats] = {5, 4, 6, 0, 1, 2, 7, 3, 8, 8};
bool IsMafia(int seat) { return seat <= 3; }

std::int64_t SeatUser(const InterrogatorDemoOptions& o, int seat) { return seat == 1 ? o.ownUserId : 1000 + seat; }

std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

}  // namespace

ScriptedGameScript InterrogatorDemoGame(const InterrogatorDemoOptions& options) {
    const auto id = [&](int seat) { return std::to_string(SeatUser(options, seat)); };
    const auto everybodyBut = [&](std::set<int> left) {
        std::string out = "[";
        for (int n = 1; n <= kSeats; ++n)
            if (!left.count(n)) out += std::string(out.size() > 1 ? "," : "") + id(n);
        return out + "]";
    };
    const auto seconds = std::to_string(options.phase.count() / 1000.0);
    const std::string mafiaRoom = options.gameId + "-mafia";

    struct Seats {
        std::set<int> dead{};
        std::set<int> interrogated{};
        int next = 0;
    };
    const auto players = [&](const Seats& s) {
        std::string out = "[";
        for (int n = 1; n <= kSeats; ++n)
            out += std::string(n > 1 ? "," : "") + R"({"id":)" + id(n) + R"(,"number":)" + std::to_string(n) +
                   R"(,"displayName":"player )" + std::to_string(n) + R"(","isConnected":true,"isDead":)" +
                   (s.dead.count(n) ? "true" : "false") + R"(,"isNextTurn":)" + (n == s.next ? "true" : "false") +
                   R"(,"interrogated":)" + (s.interrogated.count(n) ? "true" : "false") +
                   R"(,"voteCount":0,"votingStatus":0,"avatarDetails":{"avatar":1,"crown":0,"frame":0}})";
        return out + "]";
    };
    std::string gifts = "[";
    for (int g = 1; g <= 6; ++g)
        gifts += std::string(g > 1 ? "," : "") + R"({"id":)" + std::to_string(g) +
                 (g % 2 ? R"(,"requiredCoins":)" + std::to_string(10 * g) : R"(,"requiredGems":)" + std::to_string(g)) + "}";
    gifts += "]";
    const auto state = [&](int day, const std::string& event, const Seats& s) {
        return R"([{"player":{"role":5,"traded":false},"game":{"id":")" + options.gameId + R"(","dayNumber":)" +
               std::to_string(day) + R"(,"viewerCount":2,"trustedViewerCount":0,"event":)" + event +
               R"(,"moderators":[],"players":)" + players(s) + R"(,"gifts":)" + gifts + "}}]";
    };
    const auto event = [&](int type, const std::string& body = {}) {
        return R"({"remainingSeconds":)" + seconds + R"(,"totalSeconds":)" + seconds + R"(,"type":)" +
               std::to_string(type) + (body.empty() ? "" : "," + body) + "}";
    };
    const auto record = [&](const std::string& name, int seat) {
        return "\"" + name + R"(":{"playerId":)" + id(seat) + "}";
    };
    const auto notice = [&](int type, const std::string& body) {
        return R"([{"remainingSeconds":)" + seconds + R"(,"totalSeconds":)" + seconds + R"(,"type":)" +
               std::to_string(type) + "," + body + "}]";
    };
    const auto rooms = [&](bool night) {
        std::vector<ScriptedVoiceMove> moves;
        for (int n = 2; n <= kSeats; ++n)
            moves.push_back({"seat-" + std::to_string(n), !night ? options.gameId : IsMafia(n) ? mafiaRoom : std::string()});
        return moves;
    };
    std::string team = "[";
    for (int n = 1; n <= 3; ++n)
        team += std::string(n > 1 ? "," : "") + R"({"playerId":)" + id(n) + R"(,"role":)" + std::to_string(kRoles[n - 1]) + "}";
    team += "]";
    const std::string introduction = R"({"teamPlayers":)" + team + R"(,"voiceToken":")" + mafiaRoom + R"("})";

    ScriptedGameScript script;
    script.hub = kInterrogatorHub;
    script.ownUserId = options.ownUserId;
    std::chrono::milliseconds at{0};
    const auto add = [&](std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice = {}) {
        script.timeline.push_back({at, std::move(label), std::move(pushes), std::move(voice)});
        at += options.phase;
    };

    Seats seats;
    add("roles shown", {{"GameUpdated", state(1, event(0), seats)}}, rooms(false));
    add("introduction night",
        {{"GameUpdated", state(1, event(5), seats)},
         {"DoingNightActionNotified", notice(0, R"("mafiaIntroduceItSelf":)" + introduction)},
         {"MafiaTeamIntroduced", "[" + introduction + "]"}},
        rooms(true));
    add("introduction night finished", {{"GameUpdated", state(1, event(6), seats)}}, rooms(false));
    add("day started", {{"GameUpdated", state(1, event(8), seats)}});
    for (int n = 1; n <= kSeats; ++n) {
        seats.next = n < kSeats ? n + 1 : 0;
        const std::string turn = R"("playerTurnStartedEvent":{"playerId":)" + id(n) +
                                 R"(,"challengeAvailableForPlayerIds":)" + everybodyBut({n}) +
                                 R"(,"challengeRequesters":[]})";
        add("turn of seat " + std::to_string(n), {{"GameUpdated", state(1, event(10, turn), seats)}});
    }
    seats.next = 0;
    const std::string voting = R"("votingStartedEvent":{"playerId":)" + id(5) +
                               R"(,"isFirstPlayer":true,"quorum":5,"voteAvailableForPlayerIds":)" + everybodyBut({5}) +
                               R"(,"voterPlayerIds":[]})";
    add("vote on seat 5", {{"GameUpdated", state(1, event(16, voting), seats)}, {"VotedToGoOut", "[" + id(6) + "]"}});
    add("vote finished", {{"GameUpdated", state(1, event(17, record("votingFinishedEvent", 5)), seats)}});
    // The Interrogator (seat 4) brings seats 2 and 6 to the interrogation and goes on with it.
    seats.interrogated = {2, 6};
    add("interrogator decision", {{"GameUpdated", state(1, event(39), seats)}});
    add("interrogation accepted",
        {{"GameUpdated", state(1, event(40, R"("interrogatorDecisionFinishedEvent":{"accepted":true})"), seats)}});
    for (int n : {2, 6}) {
        add("interrogated turn of seat " + std::to_string(n),
            {{"GameUpdated", state(1, event(41, record("interrogatedPlayerTurnStartedEvent", n)), seats)}});
        add("interrogated turn of seat " + std::to_string(n) + " finished",
            {{"GameUpdated", state(1, event(42, record("interrogatedPlayerTurnFinishedEvent", n)), seats)}});
    }
    add("interrogation vote",
        {{"GameUpdated", state(1, event(37, R"("interrogateVotingStartedEvent":{"PlayerId":)" + id(1) + "}"), seats)}});
    add("interrogation vote finished",
        {{"GameUpdated", state(1, event(38, R"("interrogateVotingFinishedEvent":{"PlayerId":)" + id(1) + "}"), seats)}});
    seats.interrogated.clear();
    add("exit result",
        {{"GameUpdated", state(1,
                               event(30, R"("playerExitResultStartedEvent":{"playerId":)" + id(2) +
                                             R"(,"isMafia":true,"highestVoteRecordPlayerIds":[]})"),
                               seats)}});
    seats.dead = {2};
    add("exit result finished", {{"GameUpdated", state(1, event(31), seats)}});
    // The night: the team meets again, chooses tonight's action (the Nato's choice comes in
    // with rank 2), aims and guesses a role.
    add("night started",
        {{"GameUpdated", state(1, event(12), seats)},
         {"DoingNightActionNotified", notice(0, R"("mafiaIntroduceItSelf":)" + introduction)},
         {"DoingNightActionNotified",
          notice(4, R"("selectAction":{"selectedActions":[],"availableActionTypes":[0,1,2]})")},
         {"MarkedAsSelectAction", "[1,2]"}},
        rooms(true));
    add("mafia aim", {{"DoingNightActionNotified", notice(2, R"("mafiaAim":{"mafiaAimedPlayers":[]})")}});
    add("nato choice",
        {{"MafiaIsIdentifyingTheRole", "[]"},
         {"DoingNightActionNotified",
          notice(3, R"("identifyRole":{"identifiedRoles":[{"playerId":)" + id(4) + R"(,"rank":2,"role":0}]})")},
         {"MarkedAsIdentifyTheRole", "[" + id(4) + ",0,2]"}});
    add("night finished", {{"GameUpdated", state(1, event(13), seats)}}, rooms(false));
    seats.dead = {2, 7};
    add("night result",
        {{"GameUpdated", state(2, event(28, R"("lastNightResultStartedEvent":{"killedPlayerIds":[)" + id(7) + "]}"), seats)}});
    add("game finished",
        {{"GameUpdated", state(2, event(29), seats)}, {"GameUpdated", state(2, event(32), seats)}});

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
        const std::string points = mafia ? (seat == 1 ? R"([{"type":0,"value":10},{"type":7,"value":3}])"
                                                       : R"([{"type":0,"value":10}])")
                                         : seat == 4 ? R"([{"type":1,"value":-3},{"type":12,"value":4}])"
                                                     : R"([{"type":1,"value":-3}])";
        const int score = mafia ? (seat == 1 ? 13 : 10) : seat == 4 ? 1 : -3;
        players += std::string(seat > 1 ? "," : "") + R"({"id":)" + std::to_string(SeatUser(o, seat)) + R"(,"number":)" +
                   std::to_string(seat) + R"(,"displayName":"player )" + std::to_string(seat) +
                   R"(","avatarDetails":{"avatar":1,"crown":0,"frame":0},"role":)" + std::to_string(kRoles[seat - 1]) +
                   R"(,"traded":false,"score":)" + std::to_string(score) + R"(,"coinReward":)" + (mafia ? "20" : "5") +
                   R"(,"points":)" + points + "}";
    }
    return R"({"result":0,"time":"00:04:10","moderators":[],"players":[)" + players + "]}";
}

void ServeInterrogatorDemoResult(FakeGameServer& server, const InterrogatorDemoOptions& options) {
    server.AddRoute("GET", "/api/v1/Games/GetInterrogatorGameHistory",
                    Reply{.status = 200, .body = Envelope(InterrogatorDemoHistory(options))});
    server.AddRoute("POST", "/api/v1/Games/Leave", Reply{.status = 200, .body = Envelope("null")});
}

}  // namespace fakeserver
