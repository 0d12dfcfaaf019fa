/*
 * Plays a scripted game on a fake server's hub: a thread walks a timeline of steps, pushes their
 * messages, moves scripted voice peers and answers clients' calls by the script's reactions.
 * ScriptedGame, ScriptedGameRuns and the push readers share one State. Outside callers only set
 * requests under its mutex and wake the thread, which alone owns the clock and the position in the
 * timeline. A new game is put in place under a higher number, and the thread takes it over at its
 * next pass. The later functions build the demo table's script, its reactions and the route that
 * serves its latest state.
 */
#include "fakeserver/ScriptedGame.hpp"
#include "engine/ThreadName.hpp"

#include "fakeserver/Scenario.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace fakeserver {

// Held by shared pointer because run handles and push readers may outlive the ScriptedGame. The
// server and the voice server are not owned and must live as long as the thread runs.
struct ScriptedGame::State {
    // The order of the members matters: firstId copies id before gameId moves it away, and script
    // starts as a copy of current, which is declared above it.
    State(FakeGameServer& s, FakeVoiceServer* v, ScriptedGameScript sc, std::string id = {}, Maker m = {})
        : server(s),
          voice(v),
          make(std::move(m)),
          firstId(id),
          current(std::make_shared<const ScriptedGameScript>(std::move(sc))),
          gameId(std::move(id)) {}

    FakeGameServer& server;
    // May be null; Play then leaves out the voice moves.
    FakeVoiceServer* voice;
    const Maker make;            // empty: one game alone
    const std::string firstId;

    // Guards what the game's thread shares with callers. Start and Stop use thread and listener
    // without it, so those two must not run at the same time.
    mutable std::mutex mutex;
    // Serves both directions: it wakes the game's thread for work and the WaitFor methods for
    // progress. That is why notifications go to all waiters.
    mutable std::condition_variable changed;
    // Runs on across games, with lines that begin with "step", "call" or "game".
    std::vector<std::string> journal;
    // Counts over all games; a new game does not set it back.
    std::size_t stepsPlayed = 0;
    bool stopRequested = false;
    // A counter and not a flag, so that two requests made before the thread wakes end two phases.
    std::size_t endPhaseRequests = 0;
    bool activity = false;  // the server received something since the thread last looked
    std::uint64_t listener = 0;
    std::map<std::string, std::string> latestPushes;  // of the game now played
    std::thread thread;
    // The game now played (under the mutex): its script, id and number, whether its clock has
    // started and whether its last step has been played.
    std::shared_ptr<const ScriptedGameScript> current;
    std::string gameId;
    // Goes up by one with a new game. While it differs from playing, the thread still holds the
    // old game, and what that game does must not be recorded for the new one.
    std::uint64_t game = 0;
    // Number for the next id: the first game keeps the plain id, and the second gets the suffix
    // "-2".
    int games = 1;
    bool begun = false;
    bool finished = false;

    // What the game's thread plays: the script and the number of the game it took last, and the
    // timeline's clock, read and moved on the game's thread only.
    std::shared_ptr<const ScriptedGameScript> script = current;
    std::uint64_t playing = 0;
    std::vector<std::string> hubs;
    using Clock = std::chrono::steady_clock;
    // Empty until the game's hub has a client.
    std::optional<Clock::time_point> start;
    Clock::duration shift{0};                 // what calls moved the later steps by
    std::optional<Clock::time_point> heldAt;  // the timeline is held since
    // Index of the step to play next. It is already advanced when Play runs, which Note relies on
    // to recognise the last step.
    std::size_t next = 0;
    std::string currentStep;

    // Needs a started clock and a valid index. A step set at 20 s with a shift of -5 s is due 15 s
    // after the start.
    Clock::time_point Due(std::size_t index) const { return *start + script->timeline[index].at + shift; }
    // Pulls the rest of the timeline forward until the next step is due now, keeping the distances
    // between later steps. If steps are set for 20 s and 30 s and this runs at 12 s, the shift
    // becomes -8 s and they come at 12 s and 22 s. It does nothing before the start, while held,
    // after the last step, or when the next step is already due.
    void EndPhase(Clock::time_point now) {
        if (start && !heldAt && next < script->timeline.size() && Due(next) > now) shift -= Due(next) - now;
    }
    // The game's thread takes the game now played (under the mutex): its timeline from the start.
    void TakeCurrentGame() {
        // The script is replaced only here, between steps on the game's own thread, so references
        // into the old timeline that Play or Answer use do not dangle.
        script = current;
        playing = game;
        hubs = Hubs();
        // Run sets the clock again in the same pass if a client is still connected to the new
        // game's hub.
        start.reset();
        shift = Clock::duration{0};
        heldAt.reset();
        next = 0;
        currentStep.clear();
    }
    // A new game replaces the one now played (under the mutex).
    void BeginNewGame() {
        gameId = firstId + "-" + std::to_string(++games);
        // The maker runs with the mutex held, so it must not call a method of this game that locks
        // it.
        current = std::make_shared<const ScriptedGameScript>(make(gameId));
        ++game;
        begun = finished = false;
        // Requests left over were meant for the old game's phases.
        endPhaseRequests = 0;
        latestPushes.clear();
        journal.push_back("game " + gameId);
    }
    void Push(const std::string& target, const std::string& arguments, const std::string& hub = {}) {
        {
            // A game that a new one replaced says nothing more.
            std::lock_guard lock(mutex);
            if (game != playing) return;
        }
        // Sent without the mutex, which the activity listener takes too. An empty hub name stands
        // for the script's own hub.
        server.HubInvoke(hub.empty() ? script->hub : hub, target, arguments);
        std::lock_guard lock(mutex);
        // Checked again because a new game may have begun during the send. The old game's message
        // must not then pass for the new game's latest.
        if (game == playing) latestPushes[target] = arguments;
    }

    void Note(std::string line, bool step) {
        {
            std::lock_guard lock(mutex);
            journal.push_back(std::move(line));
            if (step) ++stepsPlayed;
            // The last step is the one that leaves next at the end of the timeline. Only a step
            // sets this, so a game with an empty timeline does not finish.
            if (step && game == playing && next >= script->timeline.size()) finished = true;
        }
        changed.notify_all();
    }
    // The step is noted last, so when WaitForSteps returns, the server has already been handed its
    // voice moves and pushes. The label changes after the pushes and decides which reactions with
    // a "during" list apply from then on.
    void Play(const ScriptedStep& step) {
        for (const auto& move : step.voice)
            if (voice) voice->SetScriptedPeer(move.voiceId, move.room);
        for (const auto& push : step.pushes) Push(push.target, push.argumentsJson, push.hub);
        currentStep = step.label;
        Note("step " + step.label, true);
    }
    // Gives the first argument as compact JSON, quotes included for a string: [1004,true] gives
    // 1004. Text that is no list, or an empty list, gives an empty string.
    static std::string FirstArgument(const std::string& arguments) {
        boost::json::error_code error;
        const auto parsed = boost::json::parse(arguments, error);
        if (error || !parsed.is_array() || parsed.as_array().empty()) return {};
        return boost::json::serialize(parsed.as_array().front());
    }
    // Runs all the reactions that fit, not just the first, in script order; a later one sees the
    // timeline as an earlier one left it. The call enters the journal even if nothing answers it.
    void Answer(const HubMessage& call, const std::string& hub) {
        Note("call " + call.target + " " + call.arguments, false);
        for (const auto& reaction : script->reactions) {
            if (reaction.on != call.target) continue;
            if ((reaction.hub.empty() ? script->hub : reaction.hub) != hub) continue;
            if (reaction.firstArgument && *reaction.firstArgument != FirstArgument(call.arguments)) continue;
            if (!reaction.during.empty() &&
                std::find(reaction.during.begin(), reaction.during.end(), currentStep) == reaction.during.end())
                continue;
            // A pause while paused, or a resume while running, is refused.
            if ((reaction.timeline == ScriptedTimeline::Hold && heldAt) ||
                (reaction.timeline == ScriptedTimeline::Release && !heldAt))
                continue;
            // The answers go out before the timeline moves, so a client gets the confirmation of
            // its call before the step that the call brings on.
            for (const auto& push : reaction.pushes)
                Push(push.target, SubstituteArguments(push.argumentsJson, call.arguments, script->ownUserId), push.hub);
            const auto now = Clock::now();
            // Nothing is played here. After EndPhase the next step is due, so Run's next wait ends
            // at once and plays it.
            switch (reaction.timeline) {
                case ScriptedTimeline::Unchanged: break;
                case ScriptedTimeline::EndPhase: EndPhase(now); break;
                case ScriptedTimeline::Hold: heldAt = now; break;
                case ScriptedTimeline::Release:
                    // The time held is added first, so later steps keep their distances. Held at
                    // 12 s and released at 42 s, a step due at 20 s moves to 50 s; EndPhase then
                    // pulls it to 42 s. The hold must be cleared before that, because EndPhase
                    // does nothing while held.
                    shift += now - *heldAt;
                    heldAt.reset();
                    EndPhase(now);
                    break;
            }
        }
    }
    // The game's hub and every other hub whose calls a reaction answers.
    std::vector<std::string> Hubs() const {
        std::vector<std::string> found{script->hub};
        for (const auto& reaction : script->reactions)
            if (!reaction.hub.empty() && std::find(found.begin(), found.end(), reaction.hub) == found.end())
                found.push_back(reaction.hub);
        return found;
    }
    // A pass waits for work, takes over a new game, ends phases on request, starts the clock,
    // plays the steps that are due and then answers new calls. It returns only when a stop is
    // requested.
    void Run() {
        {
            std::lock_guard lock(mutex);
            // The constructor leaves hubs empty, so it is filled here even when there is no new
            // game to take over.
            if (game != playing) TakeCurrentGame();
            else hubs = Hubs();
        }
        // Calls already answered stay answered across games.
        std::map<std::string, std::size_t> seen;
        while (true) {
            {
                std::unique_lock lock(mutex);
                // Until the server receives something, a call ends the phase, a new game begins or
                // the next step is due; a second at most.
                auto until = Clock::now() + std::chrono::seconds(1);
                // A timeline that is held, finished or not yet started has no due step, so only
                // the one-second limit applies.
                if (start && !heldAt && next < script->timeline.size()) until = std::min(until, Due(next));
                if (changed.wait_until(lock, until,
                                       [&] { return stopRequested || activity || endPhaseRequests > 0 || game != playing; }) &&
                    stopRequested)
                    return;
                // Cleared under the lock before the messages are read below. A message that
                // arrives later sets it again and ends the next wait at once, so it is not
                // overlooked.
                activity = false;
                if (game != playing) TakeCurrentGame();
                for (; endPhaseRequests > 0; --endPhaseRequests) {
                    // Released because Play locks the same mutex through Push and Note, and it is
                    // not recursive.
                    lock.unlock();
                    EndPhase(Clock::now());
                    // Played here and not left to the loop further down: with several requests,
                    // the next EndPhase would otherwise find a step already due and change
                    // nothing.
                    if (start && !heldAt && next < script->timeline.size()) Play(script->timeline[next++]);
                    lock.lock();
                }
            }
            // The clock waits for a client, so the opening steps are not pushed to an empty hub.
            if (!start && server.HubClientCount(script->hub) > 0) {
                start = Clock::now();
                std::lock_guard lock(mutex);
                if (game == playing) begun = true;
            }
            if (start && !heldAt)
                while (next < script->timeline.size() && Clock::now() >= Due(next)) Play(script->timeline[next++]);
            for (const auto& hub : hubs) {
                const auto messages = server.hubMessages(hub);
                // The reference makes the loop advance the stored count itself. This relies on
                // hubMessages keeping its order and its earlier entries, since the count serves as
                // an index into the list.
                for (auto& i = seen[hub]; i < messages.size(); ++i)
                    if (messages[i].type == kHubInvocation) Answer(messages[i], hub);
            }
        }
    }
};

// Without an id and a maker there is only this one game: the run handle reports an empty id, and
// its NewGame and LiveGame begin nothing.
ScriptedGame::ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, ScriptedGameScript script)
    : _state(std::make_shared<State>(server, voice, std::move(script))) {}

// The id and the maker are passed as copies because make(gameId) stands in the same argument list,
// where the order of evaluation is not fixed. An empty maker gives an empty script.
ScriptedGame::ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, std::string gameId, Maker make)
    : _state(std::make_shared<State>(server, voice, make ? make(gameId) : ScriptedGameScript{}, gameId, make)) {}

ScriptedGame::~ScriptedGame() { Stop(); }

// Does nothing while a thread is there. The hub and the listener are set up before the thread
// begins, so its first pass already finds the hub open.
void ScriptedGame::Start() {
    if (_state->thread.joinable()) return;
    {
        std::lock_guard lock(_state->mutex);
        _state->stopRequested = false;
        // Every game of it plays on the same hub; the other hubs a reaction names are the server's own.
        _state->server.AddHub(_state->current->hub, {.pingInterval = std::chrono::seconds(15)});
    }
    // A weak pointer, so that the listener held by the server does not keep the State alive.
    _state->listener = _state->server.AddActivityListener([weak = std::weak_ptr<State>(_state)] {
        const auto state = weak.lock();
        if (!state) return;
        {
            std::lock_guard lock(state->mutex);
            // Set under the mutex before the notification, so the thread cannot miss it between
            // checking its condition and going to sleep.
            state->activity = true;
        }
        state->changed.notify_all();
    });
    // The thread holds its own pointer to the State until Run returns.
    _state->thread = std::thread([state = _state] {
        engine::NameThisThread("fake-game-push");
        state->Run();
    });
}

// Waits for the step or answer in progress to end. It must not be called on the game's own thread,
// which cannot join itself. Without a running thread it does nothing, so calling it again before
// destruction does no harm.
void ScriptedGame::Stop() {
    if (!_state->thread.joinable()) return;
    {
        std::lock_guard lock(_state->mutex);
        _state->stopRequested = true;
    }
    _state->changed.notify_all();
    _state->thread.join();
    _state->server.RemoveActivityListener(_state->listener);
}

// Only files a request; the thread carries it out later, so the next step may not have been played
// on return. WaitForSteps can wait for it. A request made before the clock starts or while the
// timeline is held is used up without effect.
void ScriptedGame::EndPhase() {
    {
        std::lock_guard lock(_state->mutex);
        ++_state->endPhaseRequests;
    }
    _state->changed.notify_all();
}

std::size_t ScriptedGame::stepsPlayed() const {
    std::lock_guard lock(_state->mutex);
    return _state->stepsPlayed;
}

// The count is the total since construction, over all games, and not the number of further steps.
// Returns false if the time runs out first.
bool ScriptedGame::WaitForSteps(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return _state->stepsPlayed >= count; });
}

std::vector<std::string> ScriptedGame::journal() const {
    std::lock_guard lock(_state->mutex);
    return _state->journal;
}

std::string ScriptedGame::LatestPush(const std::string& target) const { return LatestPushReader(target)(); }

// The reader shares the State, so it works after the ScriptedGame is gone and follows the game
// into new runs. Before a target has been pushed, it gives the first push of that target in the
// timeline, so a client that asks early gets the opening state. Without one the result is empty.
std::function<std::string()> ScriptedGame::LatestPushReader(std::string target) const {
    return [state = _state, target = std::move(target)]() -> std::string {
        std::shared_ptr<const ScriptedGameScript> script;
        {
            std::lock_guard lock(state->mutex);
            if (const auto found = state->latestPushes.find(target); found != state->latestPushes.end())
                return found->second;
            // The script is constant and held by shared pointer, so it can be searched below
            // without the mutex, even if a new game begins meanwhile.
            script = state->current;
        }
        for (const auto& step : script->timeline)
            for (const auto& push : step.pushes)
                if (push.target == target) return push.argumentsJson;
        return {};
    };
}

ScriptedGameRuns ScriptedGame::runs() const { return ScriptedGameRuns(_state); }

std::string ScriptedGameRuns::gameId() const {
    if (!_state) return {};
    std::lock_guard lock(_state->mutex);
    return _state->gameId;
}

bool ScriptedGameRuns::finished() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->finished;
}

// Replaces the game only if there is a maker and the present game's clock has started. Calls made
// before the new game has a client therefore return one and the same id instead of skipping
// through games.
std::string ScriptedGameRuns::NewGame() const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->make || !_state->begun) return _state->gameId;
        _state->BeginNewGame();
    }
    _state->changed.notify_all();
    // Called after the block because gameId() locks the mutex again.
    return gameId();
}

// Replaces the game only once its last step has been played; a game still running is returned as
// it is. When two clients ask after the end, the first begins the new game and the second is given
// that game's id.
std::string ScriptedGameRuns::LiveGame() const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->make || !_state->finished) return _state->gameId;
        _state->BeginNewGame();
    }
    _state->changed.notify_all();
    return gameId();
}

// Counts journal lines of all kinds, steps, calls and new games alike.
bool ScriptedGame::WaitForJournal(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, timeout, [&] { return _state->journal.size() >= count; });
}

// Copies the pattern from left to right and does not scan inserted text again. With own id 5 and
// the call [7], the pattern [$caller,$1] gives [5,7]. Strings come in with their quotes. Only one
// digit is read, so $10 is the first argument followed by a 0, and any other $ is copied as it is.
std::string SubstituteArguments(const std::string& pattern, const std::string& callArgumentsJson,
                                std::int64_t ownUserId) {
    boost::json::error_code error;
    const boost::json::value parsed = boost::json::parse(callArgumentsJson, error);
    // Null when the call's arguments are no JSON list; the numbered places then all become null.
    const boost::json::array* arguments = !error && parsed.is_array() ? &parsed.as_array() : nullptr;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '$' && pattern.compare(i, 7, "$caller") == 0) {
            out += std::to_string(ownUserId);
            // With the loop's own increment this passes the seven characters of the placeholder.
            i += 6;
        } else if (pattern[i] == '$' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A missing argument becomes null, which keeps the result valid JSON where an empty
            // text would not.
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

// Writes the whole game out in advance: the states are finished JSON texts, and only placeholders
// in reactions are filled during play. The lambdas below build on each other, from players and
// events to whole states and steps.
ScriptedGameScript RolePlayingDemoGame(const RolePlayingDemoOptions& options) {
    // Kept from 6 to 16, so 3 gives 6 and 20 gives 16. The night's messages name seats up to the
    // sixth and are left out entirely for a smaller table.
    const int seats = options.seats < 6 ? 6 : options.seats > 16 ? 16 : options.seats;
    // A moderating own user sits in no seat: seat 1 is then a scripted player too.
    const bool moderates = options.ownModerates;
    std::vector<std::int64_t> ids;
    // Seat n is at index n - 1. Seat 4 gets the id 1004, and seat 1 gets the own user's id unless
    // that user moderates.
    for (int n = 1; n <= seats; ++n) ids.push_back(n == 1 && !moderates ? options.ownUserId : 1000 + n);
    // Milliseconds become seconds with six decimals, so 2500 gives 2.500000, which can stand in
    // JSON as a number.
    const auto seconds = std::to_string(options.phase.count() / 1000.0);
    const std::string mafiaRoom = options.gameId + "-mafia";
    // Seats 2 and 3 play the mafia; the others (the own player among them) are citizens.
    const auto isMafia = [](int seat) { return seat == 2 || seat == 3; };

    // Seat numbers start at 1, so 0 for either argument means that no seat is dead or next.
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
    // The own user's part of a state: its role, or, moderating, every seat's role.
    const auto own = [&] {
        // The same number that the moderator's list gives to citizens, in keeping with isMafia,
        // which leaves seat 1 out.
        if (!moderates) return std::string(R"("player":{"role":127})");
        std::string roles;
        for (int n = 1; n <= seats; ++n)
            roles += std::string(n > 1 ? "," : "") + R"({"playerId":)" + std::to_string(ids[n - 1]) +
                     R"(,"role":)" + (isMafia(n) ? (n == 2 ? "0" : "40") : "127") + "}";
        return R"("moderator":{"playerRoles":[)" + roles + "]}";
    };
    const std::string moderators =
        moderates ? R"([{"id":)" + std::to_string(options.ownUserId) +
                        R"(,"displayName":"moderator","isConnected":true,"number":1}])"
                  : "[]";
    // The gift shop of the table: nine gifts in coins or gems by turns, and the mystery gift.
    std::string gifts = "[";
    // Odd ids cost ten coins times the id and even ids their own number in gems: gift 3 costs 30
    // coins, gift 4 costs 4 gems.
    for (int id = 1; id <= 10; ++id)
        gifts += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) +
                 (id % 2 ? R"(,"requiredCoins":)" + std::to_string(10 * id) : R"(,"requiredGems":)" + std::to_string(id)) +
                 "}";
    gifts += "]";
    // Gives the full argument list of a GameUpdated push: a list around one object. A state is
    // complete in itself, which lets ServeDemoTableSnapshot hand out the latest one alone. The
    // event is inserted as ready JSON.
    const auto state = [&](int day, const std::string& event, int deadSeat, int nextSeat) {
        return "[{" + own() + R"(,"game":{"id":")" + options.gameId + R"(","dayNumber":)" + std::to_string(day) +
               R"(,"viewerCount":0,"trustedViewerCount":0,"event":)" + event + R"(,"moderators":)" + moderators +
               R"(,"players":)" + players(deadSeat, nextSeat) + R"(,"roles":[0,40,127],"gifts":)" + gifts + "}}]";
    };
    // The body is one more member without outer braces, for example "nightStartedEvent":{...}. The
    // remaining time equals the total because a state is pushed as its phase begins.
    const auto event = [&](int type, const std::string& body = {}) {
        return R"({"remainingSeconds":)" + seconds + R"(,"totalSeconds":)" + seconds + R"(,"type":)" +
               std::to_string(type) + (body.empty() ? "" : "," + body) + "}";
    };
    const auto dayRooms = [&] {
        std::vector<ScriptedVoiceMove> moves;
        // Seat 1 is left out when the own user sits there, since that voice is not a scripted one.
        for (int n = moderates ? 1 : 2; n <= seats; ++n)
            moves.push_back({"seat-" + std::to_string(n), options.gameId});
        return moves;
    };
    const auto everybodyBut = [&](int seat) {
        std::vector<std::int64_t> others(ids.begin(), ids.end());
        // The seat must be from 1 to the number of seats, or the erased position would lie outside
        // the list.
        others.erase(others.begin() + (seat - 1));
        return Ids(others);
    };
    const auto seatId = [&](int seat) { return std::to_string(ids[seat - 1]); };

    ScriptedGameScript script;
    script.ownUserId = options.ownUserId;
    std::chrono::milliseconds at{0};
    // Puts a step at the present time and then moves that time on by the longer of the phase and
    // atLeast. With a phase of 2 s and atLeast of 5 s, the next step starts 5 s later.
    const auto add = [&](std::string label, std::vector<ScriptedPush> pushes, std::vector<ScriptedVoiceMove> voice = {},
                         std::chrono::milliseconds atLeast = {}) {
        script.timeline.push_back({at, std::move(label), std::move(pushes), std::move(voice)});
        at += std::max(options.phase, atLeast);
    };

    add("roles shown", {{"GameUpdated", state(1, event(0), 0, 0)}}, dayRooms(), kDemoRolesShown);
    add("introduction day", {{"GameUpdated", state(1, event(1), 0, 0)}});
    add("day started", {{"GameUpdated", state(1, event(8), 0, 0)}});
    // The labels made here are more than journal text: RolePlayingFooterAnswers is given "turn of
    // seat 1" to limit its answers, so the two must stay the same.
    for (int n = 1; n <= seats; ++n) {
        const std::string turn = R"("playerTurnStartedEvent":{"playerId":)" + seatId(n) +
                                 R"(,"challengeAvailableForPlayerIds":)" + everybodyBut(n) +
                                 R"(,"challengeRequesters":)" +
                                 (n == 1 ? R"([{"accepted":false,"playerId":)" + seatId(2) + "}]" : "[]") + "}";
        // The turn after the last seat has no next speaker, hence the 0.
        std::vector<ScriptedPush> pushes{{"GameUpdated", state(1, event(10, turn), 0, n < seats ? n + 1 : 0)}};
        // Seat 2 asks for a challenge in the first turn and is granted it.
        if (n == 1) pushes.push_back({"ChallengeRequested", "[" + seatId(2) + "]"});
        // While seat 2 speaks, seat 3 sends it a gift and seat 4 shows a sticker.
        if (n == 2) {
            pushes.push_back({"GiftReceived", "[" + seatId(3) + "," + seatId(2) + ",4]"});
            pushes.push_back({"StickerReceived", "[" + seatId(4) + ",3]"});
        }
        add("turn of seat " + std::to_string(n), std::move(pushes));
        // Added inside the loop so that the challenge falls between the turns of seats 1 and 2.
        if (n == 1)
            add("challenge of seat 2",
                {{"ChallengeAccepted", "[" + seatId(2) + "]"},
                 {"GameUpdated", state(1, event(14, R"("challengeStartedEvent":{"playerId":)" + seatId(2) + "}"), 0, 2)}});
    }
    // Half the seats, rounded up: 7 seats give 4, and 10 give 5.
    const std::string quorum = std::to_string((seats + 1) / 2);
    const std::string voting = R"("votingStartedEvent":{"playerId":)" + seatId(2) +
                               R"(,"isFirstPlayer":true,"quorum":)" + quorum +
                               R"(,"voteAvailableForPlayerIds":)" + everybodyBut(2) + R"(,"voterPlayerIds":[]})";
    // The state that opens the vote goes first, so the vote from seat 4 reaches a client that
    // already shows it.
    add("vote on seat 2", {{"GameUpdated", state(1, event(16, voting), 0, 0)}, {"VotedToGoOut", "[" + seatId(4) + "]"}});
    add("defence of seat 2",
        {{"GameUpdated", state(1, event(18, R"("defendingStartedEvent":{"playerId":)" + seatId(2) + "}"), 0, 0)}});
    const std::string defenceVoting = R"("defenseVotingStartedEvent":{"playerId":)" + seatId(2) +
                                      R"(,"isFirstPlayer":true,"quorum":)" + quorum +
                                      R"(,"voteAvailableForPlayerIds":)" + everybodyBut(2) + R"(,"voterPlayerIds":[]})";
    add("defence vote on seat 2",
        {{"GameUpdated", state(1, event(20, defenceVoting), 0, 0)}, {"VotedToGoToDefense", "[" + seatId(4) + "]"}});
    add("exit result",
        {{"GameUpdated",
          state(1, event(30, R"("playerExitResultStartedEvent":{"players":[],"highestVoteRecordPlayerIds":[]})"), 0, 0)}});
    std::vector<ScriptedVoiceMove> night;
    // At night the two mafia seats share a room of their own, and the other scripted seats are
    // given an empty room name.
    for (int n = moderates ? 1 : 2; n <= seats; ++n)
        night.push_back({"seat-" + std::to_string(n), isMafia(n) ? mafiaRoom : std::string()});
    // A result phase ends with its own state, which closes its box, just before the next phase.
    std::vector<ScriptedPush> nightPushes{
        {"GameUpdated", state(1, event(31), 0, 0)},
        {"GameUpdated", state(1, event(12, R"("nightStartedEvent":{"virginActionActivated":false})"), 0, 0)}};
    // A moderator sits in no seat and so gets no notice of a night action of its own.
    if (!moderates)
        nightPushes.push_back({"DoingNightActionNotified", R"([{"remainingSeconds":)" + seconds +
                                                               R"(,"totalSeconds":)" + seconds +
                                                               R"(,"type":0,"cop":{"blocked":false}}])"});
    add("night started", std::move(nightPushes), night);
    // From here on the states are of day 2 with seat 4 dead, and the voices go back to the common
    // room.
    add("night result", {{"GameUpdated", state(2, event(28), 4, 0)}}, dayRooms());
    // Both states go out in one step, so the second is the one LatestPush returns once the game is
    // over.
    add("game finished", {{"GameUpdated", state(2, event(29), 4, 0)}, {"GameUpdated", state(2, event(32), 4, 0)}});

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
    // The own user has a turn only when seated, so a moderator passes an empty label and gets the
    // pause controls instead.
    for (auto& answer : RolePlayingFooterAnswers(moderates ? "" : "turn of seat 1", moderates, state(1, event(35), 0, 0),
                                                 state(1, event(36), 0, 0)))
        script.reactions.push_back(std::move(answer));
    // The night: every role family's choice confirmed; a moderator's pause controls answered.
    for (auto& step : script.timeline)
        if (step.label == "night started")
            for (auto& push : RolePlayingNightOfEveryFamily(ids)) step.pushes.push_back(std::move(push));
    // A pause by the moderator is then answered by two reactions: the one above holds the
    // timeline, and the one added here sends the voice data.
    if (moderates)
        for (auto& answer : RolePlayingModeratorAnswers(ids)) script.reactions.push_back(std::move(answer));
    // A gift or a sticker the client sends reaches the table as the server's message.
    script.reactions.push_back({.on = "SendGift", .pushes = {{"GiftReceived", "[$caller,$1,$2]"}}});
    script.reactions.push_back({.on = "SendSticker", .pushes = {{"StickerReceived", "[$caller,$1]"}}});
    return script;
}

// The seats named go up to the sixth, so a shorter list gives no messages at all. The order of the
// ids is the order of the seats.
std::vector<ScriptedPush> RolePlayingNightOfEveryFamily(const std::vector<std::int64_t>& seatIds) {
    if (seatIds.size() < 6) return {};
    const auto id = [&](int seat) { return std::to_string(seatIds[static_cast<std::size_t>(seat - 1)]); };
    return {
        {"MarkedAsShotByMafia", "[" + id(5) + ",1,true]"},
        {"MarkedAsShotBySerialKiller", "[" + id(6) + ",1,true]"},
        {"MarkedAsProtectAgainstShot", "[" + id(5) + ",true]"},
        {"MarkedAsProtectAgainstRoleblocker", "[" + id(4) + ",true]"},
        {"InvestigatedByCop", "[" + id(4) + ",false]"},
        {"InvestigatedByMentalist", "[" + id(2) + "," + id(5) + ",false]"},
        {"MarkedAsSilence", "[" + id(3) + ",true]"},
        {"MarkedAsLinkByCupid", "[" + id(2) + "," + id(3) + "]"},
        {"Tracked", "[" + id(4) + ",[" + id(2) + "]]"},
        {"PlayersSelectedByNostradamus", "[" + id(2) + "," + id(3) + "," + id(4) + ",true]"},
        {"MarkedAsGiveGun", "[" + id(5) + ",true]"},
        {"MarkedAsGuessRole", "[" + id(4) + ",0]"},
    };
}

// SetVoiceStatus needs one reaction per seat, because the list sent back has to mark the seat that
// changed and a reaction's text is fixed. For ids 1001 to 1006, the call [1003,false] picks the
// third one and reports only 1003 as closed.
std::vector<ScriptedReaction> RolePlayingModeratorAnswers(const std::vector<std::int64_t>& seatIds,
                                                          const std::string& mainHub) {
    // The voice data with every seat open but the one given (none: all open); its open flag
    // is the call's second argument.
    const auto voiceData = [&](std::optional<std::size_t> changed) {
        std::string list;
        // An empty optional equals no index, so all seats are then open. The $2 is filled in by
        // SubstituteArguments when the call arrives.
        for (std::size_t i = 0; i < seatIds.size(); ++i)
            list += std::string(i ? "," : "") + R"({"userId":)" + std::to_string(seatIds[i]) + R"(,"voiceId":"seat-)" +
                    std::to_string(i + 1) + R"(","isOpen":)" + (changed == i ? "$2" : "true") + "}";
        // The outer brackets are the argument list and the inner ones its single argument.
        return "[[" + list + "]]";
    };
    std::vector<ScriptedReaction> answers{
        {.on = "KillPlayer", .pushes = {{"PlayerKilled", "[$1]"}}},
        {.on = "RestorePlayer", .pushes = {{"PlayerRestored", "[$1]"}}},
        {.on = "RequestToPauseTheGame", .pushes = {{"UsersVoiceDataReceived", voiceData(std::nullopt), mainHub}}},
    };
    // These calls are both heard and answered on mainHub. Naming it in the reaction is what makes
    // State::Hubs include it, so that Run reads that hub's messages.
    for (std::size_t i = 0; i < seatIds.size(); ++i)
        answers.push_back({.on = "SetVoiceStatus",
                           .pushes = {{"UsersVoiceDataReceived", voiceData(i), mainHub}},
                           .hub = mainHub,
                           .firstArgument = std::to_string(seatIds[i])});
    return answers;
}

std::vector<ScriptedReaction> RolePlayingFooterAnswers(const std::string& ownTurn, bool moderates,
                                                       const std::string& pauseState, const std::string& resumeState) {
    std::vector<ScriptedReaction> answers;
    // An empty label means that the own user has no turn. It must not become an empty entry in the
    // "during" list, which would match before the first step.
    if (!ownTurn.empty()) {
        answers.push_back({.on = "AcceptChallenge", .pushes = {{"ChallengeAccepted", "[$1]"}}, .during = {ownTurn}});
        // Has no push of its own: the step that it brings on carries the new state to the table.
        answers.push_back({.on = "GoNext", .timeline = ScriptedTimeline::EndPhase, .during = {ownTurn}});
    }
    if (moderates) {
        // Answer refuses a second pause while the timeline is held, pushes included, so a client
        // that asks twice is told once.
        answers.push_back({.on = "RequestToPauseTheGame",
                           .pushes = {{"GamePauseRequested", "[$caller]"}, {"GameUpdated", pauseState}},
                           .timeline = ScriptedTimeline::Hold});
        // The release also ends the interrupted phase, so the next step follows the resumed state
        // at once.
        answers.push_back(
            {.on = "ResumeTheGame", .pushes = {{"GameUpdated", resumeState}}, .timeline = ScriptedTimeline::Release});
    }
    return answers;
}

namespace {

// The reply body's "model" object, or null.
boost::json::object* ModelOf(boost::json::value& body) {
    // A value of another kind gives null at each stage, so a body of any shape can be passed. The
    // result points into body and is valid only as long as that is.
    auto* object = body.if_object();
    auto* model = object ? object->if_contains("model") : nullptr;
    return model ? model->if_object() : nullptr;
}

}  // namespace

// Changes only the game data replies whose account is the own user's; other routes, other accounts
// and bodies that are no JSON stay as they are. It must run before ApplyScenario, which hands
// copies of the replies to the server.
void PatchScenarioForDemoTable(Scenario& scenario, std::int64_t ownUserId, int setupType) {
    for (auto& route : scenario.routes) {
        if (route.path != "/api/v1/Startup/GetGameData") continue;
        for (auto& reply : route.replies) {
            boost::json::error_code error;
            auto body = boost::json::parse(reply.body, error);
            auto* model = error ? nullptr : ModelOf(body);
            auto* account = model ? model->if_contains("accountDetails") : nullptr;
            auto* userId = account && account->is_object() ? account->as_object().if_contains("userId") : nullptr;
            if (!userId || !userId->is_int64() || userId->as_int64() != ownUserId) continue;
            (*model)["currentGameSetupType"] = setupType;
            // Setting the type may add a member and move the others, so account and userId must
            // not be used any more at this point. The body is written back in compact form.
            reply.body = boost::json::serialize(body);
        }
    }
}

// The handler keeps a push reader and not the game, so game may go away while the route is still
// served. The state is read anew for a request and thus follows the timeline and new games.
void ServeDemoTableSnapshot(FakeGameServer& server, const ScriptedGame& game, std::uint16_t voicePort,
                            const std::string& path) {
    server.AddHandler("GET", path,
                      [latest = game.LatestPushReader("GameUpdated"), voicePort](const RecordedRequest&) {
                          boost::json::error_code error;
                          auto arguments = boost::json::parse(latest(), error);
                          auto* array = error ? nullptr : arguments.if_array();
                          // A script without a GameUpdated push gives an empty text, which fails
                          // to parse and ends here as a 404.
                          if (!array || array->empty() || !array->front().is_object()) return Reply{.status = 404};
                          // A copy of the state that was pushed, extended below with where the
                          // voice server listens: the loopback address and the port given.
                          auto snapshot = array->front().as_object();
                          snapshot["hostAddress"] = "127.0.0.1";
                          snapshot["port"] = voicePort;
                          return Reply{.body = boost::json::serialize(boost::json::object{
                                           {"code", 0}, {"message", nullptr}, {"model", snapshot}})};
                      });
}

}  // namespace fakeserver
