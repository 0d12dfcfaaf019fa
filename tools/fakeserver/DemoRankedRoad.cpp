/*
 * Plays the server's side of ranked search and the live games list. Start adds the routes, which
 * answer from the options alone, then launches State::Run, which follows the server's recorded
 * requests and hub messages and pushes counts, game starts and list changes on the main hub. Both
 * sides find a mode's game through ModeGame, so the list, the join check and the search agree on
 * which game a mode leads into. The thread's progress goes into the journal.
 */
#include "fakeserver/DemoRankedRoad.hpp"

#include "fakeserver/Scenario.hpp"

#include <boost/json.hpp>

#include <cstdlib>
#include <ctime>

namespace fakeserver {

namespace {

// The server's clock now: the given reading plus the time since the road was made.
std::chrono::system_clock::time_point ServerNow(const std::string& serverTime,
                                                std::chrono::steady_clock::time_point since) {
    // strptime stops after the seconds, so a trailing "Z" is left unread, and timegm takes the
    // fields as UTC. With "2026-12-27T12:00:10Z" and a `since` 30 seconds back the result is
    // 12:00:40. The steady clock measures the elapsed part, so setting the machine's clock does
    // not shift it. An empty or unreadable reading falls back to the machine's clock.
    std::tm utc{};
    if (serverTime.empty() || !strptime(serverTime.c_str(), "%Y-%m-%dT%H:%M:%S", &utc))
        return std::chrono::system_clock::now();
    return std::chrono::system_clock::from_time_t(timegm(&utc)) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() - since);
}

// A start some minutes before the server's now, as the server writes its times.
std::string StartedAgo(std::chrono::system_clock::time_point now, std::chrono::minutes ago) {
    // With now at 12:00:10 and 25 minutes ago this writes 11:35:10Z. The text takes 20 characters
    // and a terminator for a four-digit year, which fits the buffer.
    const auto when = std::chrono::system_clock::to_time_t(now - ago);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The name is placed between quotes without escaping, so callers must pass text free of quotes and
// backslashes. Moderators have no seat and pass number 0.
std::string Person(std::int64_t id, const std::string& name, int number, bool reported) {
    return R"({"displayName":")" + name + R"(","id":)" + std::to_string(id) +
           R"(,"avatarDetails":{"avatar":1,"crown":0,"frame":0},"number":)" + std::to_string(number) +
           R"(,"reported":)" + (reported ? "true" : "false") + "}";
}

// The defaults let a row name only what differs. The designated initializers that fill it must
// follow the order of these fields, so moving a field breaks them.
struct LiveGameRow {
    std::string id;
    int setupType = 2;
    int gameType = 0;
    int players = 10;
    int moderators = 0;
    int viewers = 3;
    int reports = 0;
    int minutesAgo = 5;
    std::string lobbyName;
    bool vip = false;
};

// Seats count from 1 and ids from 1001, so a row of 6 players gets ids 1001 to 1006; moderators
// count from 900. A row with reports marks the player in seat 3 as reported, whatever their
// number. The row's id and lobbyName are not escaped.
std::string LiveGameJson(const LiveGameRow& row, std::chrono::system_clock::time_point now) {
    std::string players;
    for (int seat = 1; seat <= row.players; ++seat)
        players += std::string(seat > 1 ? "," : "") + Person(1000 + seat, "player " + std::to_string(seat), seat, seat == 3 && row.reports > 0);
    std::string moderators;
    for (int i = 0; i < row.moderators; ++i)
        moderators += std::string(i > 0 ? "," : "") + Person(900 + i, "moderator " + std::to_string(i + 1), 0, false);
    return R"({"setupType":)" + std::to_string(row.setupType) + R"(,"gameType":)" + std::to_string(row.gameType) +
           R"(,"gameId":")" + row.id + R"(","startDate":")" + StartedAgo(now, std::chrono::minutes(row.minutesAgo)) +
           R"(","viewerCount":)" + std::to_string(row.viewers) + R"(,"trustedViewerCount":1,"players":[)" + players +
           R"(],"moderators":[)" + moderators + R"(],"creatorDisplayName":"سازنده","lobbyName":")" + row.lobbyName +
           R"(","level":2,"reportedCount":)" + std::to_string(row.reports) +
           R"(,"customGameRoles":[0,40,127],"customGameTitle":"سناریوی نمایشی","isVip":)" + (row.vip ? "true" : "false") + "}";
}

// The games of a mode that plays one after another; empty for a value that is no mode or a
// mode without them.
ScriptedGameRuns ModeRuns(const DemoRankedRoadOptions& o, int setupType) {
    // The mode can come straight from a client's request, or be the -1 of a search not yet made,
    // so it is checked before indexing. The sign is tested first because the cast would turn a
    // negative into a huge index.
    return setupType >= 0 && setupType < static_cast<int>(o.modeRuns.size()) ? o.modeRuns[static_cast<std::size_t>(setupType)]
                                                                               : ScriptedGameRuns{};
}

// The scripted game of a mode (the one now played), "" for a value that is no mode or a mode
// without one.
std::string ModeGame(const DemoRankedRoadOptions& o, int setupType) {
    // Runs win over modeGames. With the default options mode 1 gives "demo-interrogator", while
    // mode 0 and an out-of-range 3 both give "".
    if (const auto runs = ModeRuns(o, setupType)) return runs.gameId();
    return setupType >= 0 && setupType < static_cast<int>(o.modeGames.size()) ? o.modeGames[static_cast<std::size_t>(setupType)] : "";
}

// A ranked live game of a mode: its scripted game, or a game nobody can enter.
std::string RankedLiveId(const DemoRankedRoadOptions& o, int setupType, const char* otherwise) {
    // By default mode 0 has no scripted game, so its row keeps the placeholder "live-commando",
    // which Enterable then refuses.
    const auto game = ModeGame(o, setupType);
    return game.empty() ? otherwise : game;
}

// The friendly game the list gets while it is watched.
const LiveGameRow kAddedLiveGame{.id = "live-new", .setupType = 0, .gameType = 1, .players = 9, .viewers = 1,
                                 .minutesAgo = 0, .lobbyName = "لابی تازه"};

// The order matters: Run picks its rows for live updates by index 0 and 1. The ids are looked up
// on each call, so a mode's row follows the game now played.
std::vector<LiveGameRow> LiveRows(const DemoRankedRoadOptions& o) {
    return {
        {.id = RankedLiveId(o, 2, "live-roleplaying"), .setupType = 2, .gameType = 0, .players = 6, .viewers = 4, .reports = 1, .minutesAgo = 25, .lobbyName = "رتبه‌ای اختصاصی"},
        {.id = RankedLiveId(o, 1, "live-interrogator"), .setupType = 1, .gameType = 0, .players = 10, .viewers = 2, .minutesAgo = 8, .lobbyName = "رتبه‌ای بازپرس"},
        {.id = RankedLiveId(o, 0, "live-commando"), .setupType = 0, .gameType = 0, .players = 12, .viewers = 7, .minutesAgo = 20, .lobbyName = "رتبه‌ای تکاور"},
        {.id = "live-friendly", .setupType = 2, .gameType = 1, .players = 11, .moderators = 1, .viewers = 5, .minutesAgo = 3, .lobbyName = "لابی دوستانه", .vip = true},
        {.id = "live-gone", .setupType = 1, .gameType = 1, .players = 8, .viewers = 1, .minutesAgo = 30, .lobbyName = "لابی تمام شده"},
    };
}

// Whether a listed game can be entered: it has not ended and its mode has a scripted game.
bool Enterable(const DemoRankedRoadOptions& o, const std::string& gameId) {
    // The row pushed during watching is not part of LiveRows, so it is added here to let its id be
    // judged by the same rule.
    auto rows = LiveRows(o);
    rows.push_back(kAddedLiveGame);
    for (const auto& row : rows)
        if (row.id == gameId) {
            // A friendly row is judged by its mode too: by default "live-friendly" (mode 2) can be
            // entered, but "live-new" (mode 0) cannot, as that mode has no scripted game. An id
            // found in no row is refused after the loop.
            const auto runs = ModeRuns(o, row.setupType);
            const bool ended = row.id == "live-gone" || (runs && row.id == runs.gameId() && runs.finished());
            return !ended && !ModeGame(o, row.setupType).empty();
        }
    return false;
}

}  // namespace

std::string DemoRankedSetups() {
    return R"([{"setupType":2,"requiredLevel":1,"id":7,"customSetupTitle":"سناریوی رتبه‌ای","customSetupRoles":[0,40,127],"onlineCount":24},)"
           R"({"setupType":1,"requiredLevel":1,"id":null,"customSetupTitle":"","customSetupRoles":[],"onlineCount":9},)"
           R"({"setupType":0,"requiredLevel":30,"id":null,"customSetupTitle":"","customSetupRoles":[],"onlineCount":0}])";
}

std::string DemoLiveGames(const DemoRankedRoadOptions& options) {
    // A running game is listed, never one that has ended.
    for (const auto& runs : options.modeRuns)
        if (runs) runs.LiveGame();
    const auto now = ServerNow(options.serverTime, std::chrono::steady_clock::now());
    std::string out = "[";
    // LiveRows reads the ids only now, after the loop above has let the runs move on from a
    // finished game. One `now` serves the whole list, so the start times differ by exactly the
    // rows' minutes.
    for (const auto& row : LiveRows(options)) out += (out.size() > 1 ? "," : "") + LiveGameJson(row, now);
    return out + "]";
}

std::string ScenarioServerTime(const Scenario& scenario) {
    // The first start-up reply that holds a string serverTime wins, in route and reply order. A
    // reply that does not parse, or lacks the model or the time, yields a null pointer at some
    // step and is passed over.
    for (const auto& route : scenario.routes) {
        if (route.path != "/api/v1/Startup/GetStartupData") continue;
        for (const auto& reply : route.replies) {
            boost::json::error_code error;
            const auto body = boost::json::parse(reply.body, error);
            const auto* object = error ? nullptr : body.if_object();
            const auto* model = object ? object->if_contains("model") : nullptr;
            const auto* time = model && model->is_object() ? model->as_object().if_contains("serverTime") : nullptr;
            if (time && time->is_string()) return std::string(time->as_string());
        }
    }
    return "";
}

struct DemoRankedRoad::State {
    FakeGameServer* server = nullptr;
    DemoRankedRoadOptions options;

    void Run(DemoRoad::Thread& thread) {
        using Clock = std::chrono::steady_clock;
        // These two count how much of the server's request and message lists is already handled,
        // so each wake sees only the new entries. They begin at 0, so entries already in the lists
        // when the thread starts are handled as well, and they rely on the lists only growing.
        std::size_t requestsSeen = 0;
        std::size_t hubSeen = 0;
        bool searching = false;
        int searchedMode = -1;
        bool watching = false;
        int count = 0;
        Clock::time_point searchStarted{};
        Clock::time_point lastCount{};
        Clock::time_point lastLive{};
        int liveStep = 0;
        // Kept for the whole run so that the viewer counts raised below add up from one push to
        // the next.
        auto rows = LiveRows(options);
        const auto made = Clock::now();
        // While the player searches or watches the road keeps time; else it waits for what comes.
        while (thread.Await(searching || watching ? std::chrono::milliseconds(20) : std::chrono::milliseconds(1000))) {
            // New requests and hub messages are taken in before the timers are checked, so a stop
            // that arrives just as a game falls due still ends the search without one.
            const auto requests = server->requests();
            for (; requestsSeen < requests.size(); ++requestsSeen) {
                const auto& request = requests[requestsSeen];
                if (request.path == "/api/v1/RankedGames/StartSearchingBySetupType") {
                    searching = true;
                    // The member comes back as JSON text: 1 gives mode 1, but a missing member
                    // ("") or a quoted "1" makes atoi return 0.
                    searchedMode = std::atoi(DemoRequestMember(request, "setupType").c_str());
                    count = 1;
                    // Both timers start over with each search, so a second start sets the count
                    // and the wait for a game back to the beginning.
                    searchStarted = lastCount = Clock::now();
                    thread.Note("search " + DemoRequestMember(request, "setupType"));
                } else if (request.path == "/api/v1/RankedGames/StopSearchingBySetupType") {
                    searching = false;
                    thread.Note("stopped");
                } else if (request.path == "/api/v1/Games/JoinAsViewer") {
                    // The id is noted as JSON text with its quotes, as in viewer "live-gone", and
                    // a test must wait for exactly that; the live entries below carry bare ids.
                    thread.Note("viewer " + DemoRequestMember(request, "gameId"));
                } else if (request.path == "/api/v1/RankedGames/JoinAsModerator") {
                    thread.Note("moderator " + DemoRequestMember(request, "gameId"));
                }
            }
            const auto messages = server->hubMessages(options.mainHub);
            for (; hubSeen < messages.size(); ++hubSeen) {
                const auto& message = messages[hubSeen];
                if (message.type != kHubInvocation || message.target != "WatchingLiveGames") continue;
                // The arguments are compared as text, so anything but exactly [true] ends the
                // watching.
                watching = message.arguments == "[true]";
                // Puts the first push a full liveEvery after watching begins. liveStep is not
                // reset, so the one addition and one removal are not repeated when the client
                // watches again.
                lastLive = Clock::now();
                thread.Note(watching ? "watching" : "not watching");
            }
            // Read after both loops, so it is no earlier than the times they set and the
            // differences below cannot be negative.
            const auto now = Clock::now();
            // With the defaults, counts 3, 5, 7 and 9 go out at about 0.7, 1.4, 2.1 and 2.8
            // seconds, and the game follows at 3.
            if (searching && now - lastCount >= options.countEvery) {
                lastCount = now;
                count += 2;
                server->HubInvoke(options.mainHub, "RankedGameSearchPlayerCountUpdated", "[" + std::to_string(count) + "]");
                thread.Note("count " + std::to_string(count));
            }
            // A mode without a scripted game finds no game.
            if (searching && now - searchStarted >= options.gameAfter && !ModeGame(options, searchedMode).empty()) {
                // Cleared first so that one search announces one game; the client must search
                // again for the next.
                searching = false;
                // Every search finds a game of its own.
                if (const auto runs = ModeRuns(options, searchedMode)) thread.Note("game " + runs.NewGame());
                // Sent after NewGame, so a client that reacts at once finds the new game already
                // made.
                server->HubInvoke(options.mainHub, "GameStarted", "[0]");
                thread.Note("game started");
            }
            if (watching && now - lastLive >= options.liveEvery) {
                lastLive = now;
                ++liveStep;
                if (liveStep == 2) {
                    server->HubInvoke(options.mainHub, "LiveGameAddedOrUpdated",
                                      "[" + LiveGameJson(kAddedLiveGame, ServerNow(options.serverTime, made)) + "]");
                    thread.Note("live added live-new");
                } else if (liveStep == 3) {
                    server->HubInvoke(options.mainHub, "LiveGameRemoved", R"(["live-gone"])");
                    thread.Note("live removed live-gone");
                } else {
                    // Steps 2 and 3 are taken by the addition and the removal, so the updates go
                    // to row 1 at step 1, row 0 at step 4, row 1 at step 5 and so on. Row 1 starts
                    // with 2 viewers and shows 3, then 4.
                    const auto index = static_cast<std::size_t>(liveStep) % 2;
                    auto& row = rows[index];
                    row.id = LiveRows(options)[index].id;  // a mode's game now played
                    row.viewers += 1;
                    server->HubInvoke(options.mainHub, "LiveGameAddedOrUpdated", "[" + LiveGameJson(row, ServerNow(options.serverTime, made)) + "]");
                    thread.Note("live update " + row.id);
                }
            }
        }
    }
};

DemoRankedRoad::DemoRankedRoad(FakeGameServer& server, DemoRankedRoadOptions options) : _state(std::make_shared<State>()) {
    _state->server = &server;
    _state->options = std::move(options);
}

void DemoRankedRoad::Start() {
    if (!BeginStart()) return;
    const auto& o = _state->options;
    auto& server = *_state->server;
    const auto ok = [](const std::string& model) { return Reply{.status = 200, .body = DemoEnvelope(model)}; };
    server.AddRoute("GET", "/api/v1/RankedGames/GetSetups", ok(DemoRankedSetups()));
    server.AddRoute("POST", "/api/v1/RankedGames/StartSearchingBySetupType",
                    ok(R"({"guides":["بازیکنان با سطح نزدیک به شما پیدا می‌شوند","در بازی رتبه‌ای امتیاز شما تغییر می‌کند","با ترک بازی امتیاز منفی می‌گیرید"]})"));
    server.AddRoute("POST", "/api/v1/RankedGames/StopSearchingBySetupType", ok("null"));
    // The list is built for each request, so it shows the game a mode plays at that moment. The
    // capture copies the options, not the reference, so the handler does not depend on the road's
    // state.
    server.AddHandler("GET", "/api/v1/Games/GetLiveGames", [o, ok](const RecordedRequest&) { return ok(DemoLiveGames(o)); });
    const auto join = [o](const RecordedRequest& request) {
        // The ended game is no longer there, and a game of a mode without a scripted game cannot be entered.
        boost::json::error_code error;
        // The member is JSON text, so it is parsed once more to drop the quotes and escapes. A
        // missing id arrives as "", fails to parse and gets the same code 2 as a game that cannot
        // be entered.
        const auto id = boost::json::parse(DemoRequestMember(request, "gameId"), error);
        const bool there = !error && id.is_string() && Enterable(o, std::string(id.as_string()));
        return Reply{.status = 200, .body = DemoEnvelope("null", there ? 0 : 2)};
    };
    server.AddHandler("POST", "/api/v1/Games/JoinAsViewer", join);
    server.AddHandler("POST", "/api/v1/RankedGames/JoinAsModerator", join);
    // Launched last, when the routes are in place; the captured pointer keeps the state alive
    // while the thread runs.
    Launch(server, [state = _state](DemoRoad::Thread& thread) { state->Run(thread); });
}

}  // namespace fakeserver
