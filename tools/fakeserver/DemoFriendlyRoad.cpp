/*
 * Plays a friendly-game lobby for one client: canned JSON answers the REST calls, while a thread
 * follows the server's recorded traffic and pushes the matching hub events. The JSON builders and
 * the thread read the same options, so ids, seat count and roles agree between list, details and
 * result. Start adds the routes and scripted voices first and launches the thread last. After that
 * the client sets the pace: a join brings the voice server's address, a voice id brings the
 * members' voice ids, and getting ready brings the game's start.
 */
#include "fakeserver/DemoFriendlyRoad.hpp"

#include "fakeserver/DemoLobbyDialogs.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"

#include <boost/json.hpp>


namespace fakeserver {

namespace {

// The scripted members: seat n of the game is user 1000 + n (seat 1 is the player).
std::int64_t SeatUser(int seat) { return 1000 + seat; }

// The name is pasted into the JSON as it is, so it must hold no quote or backslash. Callers here
// pass type 0 for the lobby's owner and 1 for the others.
std::string Member(std::int64_t id, const std::string& name, int type, bool ready) {
    return R"({"avatarDetails":{"avatar":1,"crown":0,"frame":0},"displayName":")" + name + R"(","id":)" +
           std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"isReady":)" + (ready ? "true" : "false") +
           R"(,"isSpeaking":false})";
}

}  // namespace

namespace {
// The lobby's roles: the RolePlaying setup's; an Interrogator lobby lists none.
std::string LobbyRoles(const DemoFriendlyRoadOptions& o) { return o.setupType == 2 ? "[0,40,127]" : "[]"; }
}  // namespace

// One seat is left open in the joinable lobby: with six seats it shows 5 of 6 users. The other two
// rows are there to be refused, and the id "demo-locked" must stay in step with the JoinLobby
// handler in Start, which looks for it.
std::string DemoLobbies(const DemoFriendlyRoadOptions& o) {
    const auto lobby = [](const std::string& id, const std::string& title, const std::string& creator, int mode,
                          int users, int required, bool locked, bool vip, const std::string& roles) {
        return R"({"creatorDisplayName":")" + creator + R"(","hasPassword":)" + (locked ? "true" : "false") +
               R"(,"id":")" + id + R"(","requiredUserCount":)" + std::to_string(required) + R"(,"setupType":)" +
               std::to_string(mode) + R"(,"title":")" + title + R"(","userCount":)" + std::to_string(users) +
               R"(,"moderatorCount":0,"level":2,"customGameRoles":)" + roles +
               R"(,"customGameTitle":"سناریوی نمایشی","isVip":)" + (vip ? "true" : "false") + "}";
    };
    return "[" + lobby("demo-vip", "لابی ویژه", "مهمان", 0, 7, 10, false, true, "[]") + "," +
           lobby(o.lobbyId, "لابی نمایشی", "صاحب لابی", o.setupType, o.seats - 1, o.seats, false, false, LobbyRoles(o)) + "," +
           lobby("demo-locked", "لابی قفل", "مهمان دیگر", 1, 3, 8, true, false, "[]") + "]";
}

// The player comes last with an empty display name, and everybodyReady changes only that row,
// since the scripted members are sent as ready in both cases. With six seats this gives users 1002
// to 1006 and then the own user, six in all.
std::string DemoLobbyDetails(const DemoFriendlyRoadOptions& o, bool everybodyReady) {
    std::string users = Member(SeatUser(2), "صاحب لابی", 0, true);
    for (int seat = 3; seat <= o.seats; ++seat)
        users += "," + Member(SeatUser(seat), "player " + std::to_string(seat), 1, true);
    users += "," + Member(o.ownUserId, "", 1, everybodyReady);
    return R"({"id":")" + o.lobbyId + R"(","level":2,"setupType":)" + std::to_string(o.setupType) +
           R"(,"title":"لابی نمایشی","users":[)" + users + R"(],"customGameRoles":)" + LobbyRoles(o) +
           R"(,"customGameTitle":"سناریوی نمایشی","RequiredUserCount":)" +
           std::to_string(o.seats) + R"(,"isVip":false,"skinId":0,"currentMonthPlayedHours":3})";
}

std::string DemoGameHistory(const DemoFriendlyRoadOptions& o) {
    // As the scripted game played it: seats 2 and 3 the mafia, seat 4 killed at night.
    std::string players;
    for (int seat = 1; seat <= o.seats; ++seat) {
        // Seat 2 gets role 0, seat 3 role 40 and the rest 127, the same three numbers LobbyRoles
        // lists for setup 2. The single points entry repeats the score (15 or -4), so the entries
        // add up to the total.
        const bool mafia = seat == 2 || seat == 3;
        const auto id = seat == 1 ? o.ownUserId : SeatUser(seat);
        players += std::string(seat > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"number":)" +
                   std::to_string(seat) + R"(,"displayName":"player )" + std::to_string(seat) +
                   R"(","avatarDetails":{"avatar":1,"crown":0,"frame":0},"role":)" +
                   (seat == 2 ? "0" : mafia ? "40" : "127") + R"(,"score":)" + (mafia ? "15" : "-4") +
                   R"(,"coinReward":)" + (mafia ? "20" : "5") + R"(,"points":[{"type":0,"value":)" +
                   (mafia ? "15" : "-4") + "}]}";
    }
    return R"({"result":0,"time":"00:03:20","moderators":[],"players":[)" + players + "]}";
}

void ServeDemoGameResult(FakeGameServer& server, const DemoFriendlyRoadOptions& options) {
    if (options.setupType == 1) {
        ServeInterrogatorDemoResult(server, {.gameId = options.gameId, .ownUserId = options.ownUserId});
        return;
    }
    server.AddRoute("GET", "/api/v1/Games/GetCustomGameHistory", Reply{.status = 200, .body = DemoEnvelope(DemoGameHistory(options))});
    server.AddRoute("POST", "/api/v1/Games/Leave", Reply{.status = 200, .body = DemoEnvelope("null")});
}

struct DemoFriendlyRoad::State {
    FakeGameServer* server = nullptr;
    FakeVoiceServer* voice = nullptr;
    DemoFriendlyRoadOptions options;

    // Watches what the player sends and answers as the lobby's server does.
    void Run(DemoRoad::Thread& thread) {
        // Both cursors index the server's whole record of traffic, which is fetched again on each
        // pass. They live outside the loop so that an entry already handled is not handled twice.
        std::size_t requestsSeen = 0;
        std::size_t hubSeen = 0;
        bool ready = false;
        while (thread.Await(std::chrono::seconds(1))) {
            const auto requests = server->requests();
            for (; requestsSeen < requests.size(); ++requestsSeen) {
                const auto& request = requests[requestsSeen];
                if (request.path == "/api/v1/FriendlyGames/JoinLobby" && DemoRequestMember(request, "id") == "\"" + options.lobbyId + "\"") {
                    thread.Note("joined");
                    ready = false;  // a player back in the lobby gets ready for its next game
                    // The server names the lobby's voice server once the player is in.
                    if (voice && thread.Sleep(std::chrono::milliseconds(200))) {
                        server->HubInvoke(options.mainHub, "VoiceConnectionNeeded",
                                          R"(["127.0.0.1",)" + std::to_string(voice->port()) + "]");
                        thread.Note("voice details");
                    }
                } else if (request.path == "/api/v1/FriendlyGames/SetReadyState" && DemoRequestMember(request, "isReady") == "true" &&
                           !ready) {
                    // Set before the wait, so a repeated SetReadyState starts no second game; only
                    // another join clears it.
                    ready = true;
                    thread.Note("ready");
                    if (!thread.Sleep(options.ownerStartsAfter)) return;
                    // The lobby's game is a game of its own, never one played before.
                    if (options.game) thread.Note("game " + options.game.NewGame());
                    // The details that show the player as ready go out before GameStarted. A new
                    // run of the scripted game, if there is one, was made just above, so it exists
                    // before the client hears of the start.
                    server->HubInvoke(options.mainHub, "LobbyDetailsUpdated", "[" + DemoLobbyDetails(options, true) + "]");
                    server->HubInvoke(options.mainHub, "GameStarted", "[1]");
                    thread.Note("game started");
                } else if (request.path == "/api/v1/Games/GetCustomGameHistory" ||
                           request.path == "/api/v1/Games/GetInterrogatorGameHistory") {
                    thread.Note("result");
                } else if (request.path == "/api/v1/Games/Leave") {
                    thread.Note("left");
                }
            }
            const auto messages = server->hubMessages(options.mainHub);
            for (; hubSeen < messages.size(); ++hubSeen) {
                const auto& message = messages[hubSeen];
                if (message.type != kHubInvocation || message.target != "SetVoiceId") continue;
                boost::json::error_code error;
                // This form of parse reports through the error code instead of throwing. Malformed
                // arguments leave a null array and the message is skipped, as is an empty list or
                // a first argument that is not a string.
                const auto arguments = boost::json::parse(message.arguments, error);
                const auto* array = error ? nullptr : arguments.if_array();
                if (!array || array->empty() || !array->front().is_string()) continue;
                const std::string voiceId(array->front().as_string());
                // rows opens the list of users and leaves it open. The push below closes it: its
                // "]]" ends this list and the hub call's argument array around it.
                std::string rows = R"([{"isOpen":true,"userId":)" + std::to_string(options.ownUserId) +
                                   R"(,"voiceId":")" + voiceId + R"("})";
                for (int seat = 2; seat <= options.seats; ++seat)
                    rows += R"(,{"isOpen":true,"userId":)" + std::to_string(SeatUser(seat)) + R"(,"voiceId":"seat-)" +
                            std::to_string(seat) + R"("})";
                server->HubInvoke(options.mainHub, "UsersVoiceDataReceived", "[" + rows + "]]");
                thread.Note("voice ids " + voiceId);
            }
        }
    }
};

DemoFriendlyRoad::DemoFriendlyRoad(FakeGameServer& server, FakeVoiceServer* voice, DemoFriendlyRoadOptions options)
    : _state(std::make_shared<State>()) {
    _state->server = &server;
    _state->voice = voice;
    _state->options = std::move(options);
}

void DemoFriendlyRoad::Start() {
    if (!BeginStart()) return;
    auto& s = *_state;
    const auto& o = s.options;
    auto& server = *s.server;
    const auto ok = [](const std::string& model) { return Reply{.status = 200, .body = DemoEnvelope(model)}; };
    server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbies", ok(DemoLobbies(o)));
    // This reply is fixed when the road starts and shows the player as not ready; the ready state
    // reaches the client through LobbyDetailsUpdated.
    server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbyDetails", ok(DemoLobbyDetails(o, false)));
    server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbyLevels",
                    ok(R"({"playedHours":14,"levels":[{"level":1,"maxHours":10},{"level":2,"maxHours":30},)"
                       R"({"level":3,"maxHours":60}]})"));
    server.AddHandler("POST", "/api/v1/FriendlyGames/JoinLobby", [o](const RecordedRequest& request) {
        // The demo lobby lets everybody in; the locked one refuses every password; the VIP one is full.
        const auto id = DemoRequestMember(request, "id");
        if (id == "\"" + o.lobbyId + "\"") return Reply{.status = 200, .body = DemoEnvelope(DemoLobbyDetails(o, false))};
        // An unknown id ends up here too: "demo-locked" gets 45, the rest 46.
        return Reply{.status = 200, .body = DemoEnvelope("null", id == "\"demo-locked\"" ? 45 : 46)};
    });
    server.AddRoute("POST", "/api/v1/FriendlyGames/SetReadyState", ok("null"));
    server.AddRoute("POST", "/api/v1/FriendlyGames/LeaveLobby", ok("null"));
    ServeDemoGameResult(server, o);
    ServeLobbyDialogs(server, {.ownUserId = o.ownUserId});
    // The names match the "seat-n" voice ids Run sends in UsersVoiceDataReceived. The two must
    // change together, or a client could not tie a voice to its user.
    if (s.voice)
        for (int seat = 2; seat <= o.seats; ++seat) s.voice->SetScriptedPeer("seat-" + std::to_string(seat), o.lobbyId);
    // Launched last, when the routes are in place. The lambda holds the state by shared pointer,
    // so the state lasts as long as the thread uses it.
    Launch(server, [state = _state](DemoRoad::Thread& thread) { state->Run(thread); });
}

}  // namespace fakeserver
