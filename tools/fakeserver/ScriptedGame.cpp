#include "fakeserver/ScriptedGame.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace fakeserver {

struct ScriptedGame::State {
    State(FakeGameServer& s, FakeVoiceServer* v, ScriptedGameScript sc) : server(s), voice(v), script(std::move(sc)) {}

    FakeGameServer& server;
    FakeVoiceServer* voice;
    const ScriptedGameScript script;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> journal;
    std::size_t stepsPlayed = 0;
    bool stopRequested = false;
    std::thread thread;

    void Note(std::string line, bool step) {
        {
            std::lock_guard lock(mutex);
            journal.push_back(std::move(line));
            if (step) ++stepsPlayed;
        }
        changed.notify_all();
    }
    void Play(const ScriptedStep& step) {
        for (const auto& move : step.voice)
            if (voice) voice->SetScriptedPeer(move.voiceId, move.room);
        for (const auto& push : step.pushes) server.HubInvoke(script.hub, push.target, push.argumentsJson);
        Note("step " + step.label, true);
    }
    void Answer(const HubMessage& call) {
        Note("call " + call.target + " " + call.arguments, false);
        for (const auto& reaction : script.reactions) {
            if (reaction.on != call.target) continue;
            for (const auto& push : reaction.pushes)
                server.HubInvoke(script.hub, push.target,
                                 SubstituteArguments(push.argumentsJson, call.arguments, script.ownUserId));
        }
    }
    void Run() {
        using Clock = std::chrono::steady_clock;
        std::optional<Clock::time_point> start;
        std::size_t next = 0;
        std::size_t seen = 0;
        while (true) {
            {
                std::unique_lock lock(mutex);
                if (changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return stopRequested; })) return;
            }
            if (!start && server.HubClientCount(script.hub) > 0) start = Clock::now();
            if (start)
                while (next < script.timeline.size() && Clock::now() - *start >= script.timeline[next].at)
                    Play(script.timeline[next++]);
            const auto messages = server.hubMessages(script.hub);
            for (; seen < messages.size(); ++seen)
                if (messages[seen].type == kHubInvocation) Answer(messages[seen]);
        }
    }
};

ScriptedGame::ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, ScriptedGameScript script)
    : _state(std::make_shared<State>(server, voice, std::move(script))) {}

ScriptedGame::~ScriptedGame() { Stop(); }

void ScriptedGame::Start() {
    if (_state->thread.joinable()) return;
    _state->server.AddHub(_state->script.hub);
    {
        std::lock_guard lock(_state->mutex);
        _state->stopRequested = false;
    }
    _state->thread = std::thread([state = _state] { state->Run(); });
}

void ScriptedGame::Stop() {
    if (!_state->thread.joinable()) return;
    {
        std::lock_guard lock(_state->mutex);
        _state->stopRequested = true;
    }
    _state->changed.notify_all();
    _state->thread.join();
}

std::size_t ScriptedGame::stepsPlayed() const {
    std::lock_guard lock(_state->mutex);
    return _state->stepsPlayed;
}

bool ScriptedGame::WaitForSteps(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return _state->stepsPlayed >= count; });
}

std::vector<std::string> ScriptedGame::journal() const {
    std::lock_guard lock(_state->mutex);
    return _state->journal;
}

bool ScriptedGame::WaitForJournal(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return _state->journal.size() >= count; });
}

std::string SubstituteArguments(const std::string& pattern, const std::string& callArgumentsJson,
                                std::int64_t ownUserId) {
    boost::json::error_code error;
    const boost::json::value parsed = boost::json::parse(callArgumentsJson, error);
    const boost::json::array* arguments = !error && parsed.is_array() ? &parsed.as_array() : nullptr;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '$' && pattern.compare(i, 7, "$caller") == 0) {
            out += std::to_string(ownUserId);
            i += 6;
        } else if (pattern[i] == '$' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            out += arguments && index < arguments->size() ? boost::json::serialize((*arguments)[index]) : "null";
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

namespace {

std::string Ids(const std::vector<std::int64_t>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out + "]";
}

}  // namespace

ScriptedGameScript RolePlayingDemoGame(const RolePlayingDemoOptions& options) {
    const int seats = options.seats < 6 ? 6 : options.seats > 16 ? 16 : options.seats;
    std::vector<std::int64_t> ids;
    for (int n = 1; n <= seats; ++n) ids.push_back(n == 1 ? options.ownUserId : 1000 + n);
    const auto seconds = std::to_string(options.phase.count() / 1000.0);
    const std::string mafiaRoom = options.gameId + "-mafia";
    // Seats 2 and 3 play the mafia; the own player is a citizen.
    const auto isMafia = [](int seat) { return seat == 2 || seat == 3; };

    const auto players = [&](int deadSeat, int nextSeat) {
        std::string out = "[";
        for (int n = 1; n <= seats; ++n) {
            const auto id = std::to_string(ids[n - 1]);
            out += std::string(n > 1 ? "," : "") + R"({"id":)" + id + R"(,"number":)" + std::to_string(n) +
                   R"(,"displayName":"player )" + std::to_string(n) + R"(","isConnected":true,"isDead":)" +
                   (n == deadSeat ? "true" : "false") + R"(,"isNextTurn":)" + (n == nextSeat ? "true" : "false") +
                   R"(,"talkative":true,"avatarDetails":{"avatar":1,"crown":0,"frame":0}})";
        }
        return out + "]";
    };
    const auto state = [&](int day, const std::string& event, int deadSeat, int nextSeat) {
        return "[{" R"("player":{"role":127},"game":{"id":")" + options.gameId + R"(","dayNumber":)" +
               std::to_string(day) + R"(,"viewerCount":0,"trustedViewerCount":0,"event":)" + event +
               R"(,"moderators":[],"players":)" + players(deadSeat, nextSeat) + R"(,"roles":[0,40,127],"gifts":[]}}])";
    };
    const auto event = [&](int type, const std::string& body = {}) {
        return R"({"remainingSeconds":)" + seconds + R"(,"totalSeconds":)" + seconds + R"(,"type":)" +
               std::to_string(type) + (body.empty() ? "" : "," + body) + "}";
    };
    const auto dayRooms = [&] {
        std::vector<ScriptedVoiceMove> moves;
        for (int n = 2; n <= seats; ++n) moves.push_back({"seat-" + std::to_string(n), options.gameId});
        return moves;
    };

    ScriptedGameScript script;
    script.ownUserId = options.ownUserId;
    std::chrono::milliseconds at{0};
    const auto add = [&](std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice = {}) {
        script.timeline.push_back({at, std::move(label), std::move(pushes), std::move(voice)});
        at += options.phase;
    };

    add("roles shown", {{"GameUpdated", state(1, event(0), 0, 0)}}, dayRooms());
    add("day started", {{"GameUpdated", state(1, event(8), 0, 0)}});
    for (int n = 1; n <= seats; ++n) {
        const std::string turn =
            R"("playerTurnStartedEvent":{"playerId":)" + std::to_string(ids[n - 1]) +
            R"(,"challengeAvailableForPlayerIds":[],"challengeRequesters":[]})";
        add("turn of seat " + std::to_string(n), {{"GameUpdated", state(1, event(10, turn), 0, n < seats ? n + 1 : 0)}});
    }
    std::vector<std::int64_t> voters(ids.begin(), ids.end());
    voters.erase(voters.begin() + 1);  // everybody but the candidate
    const std::string voting = R"("votingStartedEvent":{"playerId":)" + std::to_string(ids[1]) +
                               R"(,"isFirstPlayer":true,"quorum":)" + std::to_string((seats + 1) / 2) +
                               R"(,"voteAvailableForPlayerIds":)" + Ids(voters) + R"(,"voterPlayerIds":[]})";
    add("vote on seat 2", {{"GameUpdated", state(1, event(16, voting), 0, 0)}, {"VotedToGoOut", "[" + std::to_string(ids[3]) + "]"}});
    std::vector<ScriptedVoiceMove> night;
    for (int n = 2; n <= seats; ++n)
        night.push_back({"seat-" + std::to_string(n), isMafia(n) ? mafiaRoom : std::string()});
    add("night started",
        {{"GameUpdated", state(1, event(12, R"("nightStartedEvent":{"virginActionActivated":false})"), 0, 0)},
         {"DoingNightActionNotified", R"([{"remainingSeconds":)" + seconds + R"(,"totalSeconds":)" + seconds +
                                          R"(,"type":0,"cop":{"blocked":false}}])"}},
        night);
    add("night result", {{"GameUpdated", state(2, event(28), 4, 0)}}, dayRooms());
    add("game finished", {{"GameUpdated", state(2, event(32), 4, 0)}});

    // The client's own calls come back as the server's confirmations, with the caller's id.
    script.reactions = {
        {"VoteToGoOut", {{"VotedToGoOut", "[$caller]"}}},
        {"VoteToGoToDefense", {{"VotedToGoToDefense", "[$caller]"}}},
        {"RequestChallenge", {{"ChallengeRequested", "[$caller]"}}},
        {"RequestStatusQuery", {{"StatusQueryRequested", "[$caller]"}}},
        {"Like", {{"Liked", "[$caller]"}}},
        {"Dislike", {{"Disliked", "[$caller]"}}},
        {"InvestigateByCop", {{"InvestigatedByCop", "[$1,false]"}}},
    };
    return script;
}

}  // namespace fakeserver
