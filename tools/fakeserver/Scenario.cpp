/*
 * Turns a JSON scenario into routes, hubs and voice answers, and installs them on the fake
 * servers. The readers walk a parsed Boost.JSON tree, check a value before copying it into a plain
 * struct, and return false once a failure is noted, which their callers pass up until
 * ParseScenario returns the text. Parsing touches no server; ApplyScenario does that later, from a
 * finished Scenario. It groups routes by method and path: a group without conditions is added as
 * plain sequences, while a group with a condition gets one handler backed by a shared
 * ConditionalRoutes, which picks the route and advances its sequence under a mutex.
 */
#include "fakeserver/Scenario.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <initializer_list>
#include <limits>
#include <sstream>

namespace fakeserver {

namespace json = boost::json;

namespace {

// The first failure found, with where it is ("routes[2].status: ...").
struct Failure {
    std::string text;
};

// Returns false in every case, so a reader can note the failure and leave in one statement. A text
// already noted is kept, which leaves the innermost place in the message.
bool Fail(Failure& failure, const std::string& where, const std::string& what) {
    if (failure.text.empty()) failure.text = where + ": " + what;
    return false;
}

// Keys are compared exactly, case included, so "Status" is refused where "status" is allowed. An
// empty object passes; a caller that needs members has to check for that itself.
bool OnlyKeys(const json::object& object, std::initializer_list<std::string_view> allowed, const std::string& where,
              Failure& failure) {
    for (const auto& entry : object) {
        bool known = false;
        for (auto key : allowed) known = known || entry.key() == key;
        if (!known) return Fail(failure, where, "unknown key \"" + std::string(entry.key()) + "\"");
    }
    return true;
}

// Here a missing key is a failure, so a caller with an optional string must first test that the
// key is there, as ReadVoiceReply does. An empty string passes, and out is written only on
// success.
bool ReadString(const json::object& object, std::string_view key, std::string& out, const std::string& where,
                Failure& failure) {
    const json::value* v = object.if_contains(key);
    if (!v) return Fail(failure, where, "\"" + std::string(key) + "\" is missing");
    if (!v->is_string()) return Fail(failure, where + "." + std::string(key), "must be a string");
    out = std::string(v->get_string());
    return true;
}

// Takes whole numbers only: 200 passes, while 200.0 and 2e2 are parsed as doubles and refused. The
// bound high must not be negative, because it is cast to unsigned for the comparison below. On
// failure out keeps its old value.
bool ReadInteger(const json::value& v, std::int64_t low, std::int64_t high, std::int64_t& out,
                 const std::string& where, Failure& failure) {
    std::int64_t n = 0;
    if (v.is_int64()) {
        n = v.get_int64();
    } else if (v.is_uint64() && v.get_uint64() <= static_cast<std::uint64_t>(high)) {
        // The comparison with high came first, so this cast cannot overflow.
        n = static_cast<std::int64_t>(v.get_uint64());
    } else {
        return Fail(failure, where, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    // The signed branch has not been checked against either bound yet, and the unsigned one only
    // against high.
    if (n < low || n > high)
        return Fail(failure, where, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    out = n;
    return true;
}

// The reply keys of a route or a sequence entry.
bool ReadReply(const json::object& object, Reply& reply, const std::string& where, Failure& failure) {
    // A key that is absent leaves the member as the caller passed it in, so the defaults are those
    // of a fresh Reply.
    if (const json::value* v = object.if_contains("status")) {
        std::int64_t status = 0;
        if (!ReadInteger(*v, 100, 999, status, where + ".status", failure)) return false;
        reply.status = static_cast<int>(status);
    }
    if (const json::value* v = object.if_contains("body")) {
        // A string must not go through serialize, which would add quotes and escapes: the two
        // characters {} would be sent as four, quotes included.
        reply.body = v->is_string() ? std::string(v->get_string()) : json::serialize(*v);
    }
    if (const json::value* v = object.if_contains("delayMs")) {
        std::int64_t ms = 0;
        // The upper limit is one hour in milliseconds.
        if (!ReadInteger(*v, 0, 3'600'000, ms, where + ".delayMs", failure)) return false;
        reply.delay = std::chrono::milliseconds(ms);
    }
    if (const json::value* v = object.if_contains("drop")) {
        if (!v->is_bool()) return Fail(failure, where + ".drop", "must be true or false");
        reply.drop = v->get_bool();
    }
    if (const json::value* v = object.if_contains("headers")) {
        if (!v->is_object()) return Fail(failure, where + ".headers", "must be an object of strings");
        for (const auto& entry : v->get_object()) {
            if (!entry.value().is_string())
                return Fail(failure, where + ".headers." + std::string(entry.key()), "must be a string");
            // Headers keep the order of the file. The parser keeps only the last of two equal
            // keys, so a name written twice in the same case yields one header.
            reply.headers.emplace_back(std::string(entry.key()), std::string(entry.value().get_string()));
        }
    }
    return true;
}

// Shared by sequence entries, the scenario's default reply and the check for stray reply keys
// beside a sequence. ReadRoute spells the same five names out in its own list, so a new reply key
// has to be added in both places. The array behind the list lives as long as this namespace-scope
// object.
const std::initializer_list<std::string_view> kReplyKeys = {"status", "body", "delayMs", "drop", "headers"};

// Expects an empty route, because conditions and replies are appended. After a failure the route
// may be half filled, and the caller drops it. After success it holds at least one reply, which
// ConditionalRoutes relies on.
bool ReadRoute(const json::value& value, ScenarioRoute& route, const std::string& where, Failure& failure) {
    if (!value.is_object()) return Fail(failure, where, "must be an object");
    const json::object& object = value.get_object();
    if (!OnlyKeys(object, {"method", "path", "status", "body", "delayMs", "drop", "headers", "sequence", "when"}, where,
                  failure))
        return false;
    if (const json::value* when = object.if_contains("when")) {
        const std::string at = where + ".when";
        // An empty condition is refused because conditional() would be false for it, and the route
        // would then answer requests its "when" seemed to restrict.
        if (!when->is_object() || when->get_object().empty())
            return Fail(failure, at, "must be an object with \"body\", \"headers\" or \"query\"");
        if (!OnlyKeys(when->get_object(), {"body", "headers", "query"}, at, failure)) return false;
        if (const json::value* body = when->get_object().if_contains("body")) {
            if (!body->is_object() || body->get_object().empty())
                return Fail(failure, at + ".body", "must be an object of one or more members");
            // The expected value is kept as compact JSON text, since RouteMatches serializes the
            // request's member in the same way and compares texts. A string "5" therefore differs
            // from the number 5.
            for (const auto& entry : body->get_object())
                route.whenBody.emplace_back(std::string(entry.key()), json::serialize(entry.value()));
        }
        if (const json::value* headers = when->get_object().if_contains("headers")) {
            if (!headers->is_object() || headers->get_object().empty())
                return Fail(failure, at + ".headers", "must be an object of one or more strings");
            for (const auto& entry : headers->get_object()) {
                if (!entry.value().is_string())
                    return Fail(failure, at + ".headers." + std::string(entry.key()), "must be a string");
                route.whenHeaders.emplace_back(std::string(entry.key()), std::string(entry.value().get_string()));
            }
        }
        if (const json::value* query = when->get_object().if_contains("query")) {
            if (!query->is_object() || query->get_object().empty())
                return Fail(failure, at + ".query", "must be an object of one or more strings");
            for (const auto& entry : query->get_object()) {
                if (!entry.value().is_string())
                    return Fail(failure, at + ".query." + std::string(entry.key()), "must be a string");
                route.whenQuery.emplace_back(std::string(entry.key()), std::string(entry.value().get_string()));
            }
        }
    }
    if (!ReadString(object, "method", route.method, where, failure)) return false;
    if (route.method.empty()) return Fail(failure, where + ".method", "must not be empty");
    if (!ReadString(object, "path", route.path, where, failure)) return false;
    if (route.path.empty() || route.path.front() != '/')
        return Fail(failure, where + ".path", "must begin with \"/\"");

    if (const json::value* sequence = object.if_contains("sequence")) {
        // Beside a sequence, reply keys on the route itself would be read by nothing, so they are
        // refused instead of ignored. A status next to "sequence" fails here even if the sequence
        // itself is well formed.
        for (auto key : kReplyKeys) {
            if (object.contains(key))
                return Fail(failure, where, "\"" + std::string(key) + "\" belongs inside the sequence's entries");
        }
        if (!sequence->is_array() || sequence->get_array().empty())
            return Fail(failure, where + ".sequence", "must be a list of one or more replies");
        const json::array& entries = sequence->get_array();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string at = where + ".sequence[" + std::to_string(i) + "]";
            if (!entries[i].is_object()) return Fail(failure, at, "must be an object");
            if (!OnlyKeys(entries[i].get_object(), kReplyKeys, at, failure)) return false;
            Reply reply;
            if (!ReadReply(entries[i].get_object(), reply, at, failure)) return false;
            route.replies.push_back(std::move(reply));
        }
        return true;
    }
    // A route without a sequence becomes a sequence of one, so the code that serves replies has a
    // single shape to handle.
    Reply reply;
    if (!ReadReply(object, reply, where, failure)) return false;
    route.replies.push_back(std::move(reply));
    return true;
}

// An answer of the voice server: code, message and answer (whether it answers at all).
bool ReadVoiceReply(const json::object& object, VoiceAuthenticationReply& reply, const std::string& where,
                    Failure& failure) {
    if (const json::value* v = object.if_contains("code")) {
        std::int64_t code = 0;
        // The limits are those of a 32-bit integer, so the narrowing cast below loses nothing.
        if (!ReadInteger(*v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), code, where + ".code", failure)) return false;
        reply.code = static_cast<std::int32_t>(code);
    }
    // The test for the key makes the message optional, as ReadString would report a missing one.
    if (object.contains("message") && !ReadString(object, "message", reply.message, where, failure)) return false;
    if (const json::value* v = object.if_contains("answer")) {
        if (!v->is_bool()) return Fail(failure, where + ".answer", "must be true or false");
        reply.answer = v->get_bool();
    }
    return true;
}

// Both parts are optional. Entries go straight into the scenario, even when a later one turns out
// wrong; ParseScenario then discards the whole scenario, so a partial list is not seen outside.
bool ReadVoice(const json::value& value, Scenario& scenario, Failure& failure) {
    if (!value.is_object()) return Fail(failure, "voice", "must be an object");
    const json::object& object = value.get_object();
    if (!OnlyKeys(object, {"authentication", "default"}, "voice", failure)) return false;
    if (const json::value* list = object.if_contains("authentication")) {
        if (!list->is_array()) return Fail(failure, "voice.authentication", "must be a list");
        for (std::size_t i = 0; i < list->get_array().size(); ++i) {
            const auto& entry = list->get_array()[i];
            const std::string at = "voice.authentication[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Fail(failure, at, "must be an object");
            if (!OnlyKeys(entry.get_object(), {"accessToken", "code", "message", "answer"}, at, failure)) return false;
            std::string token;
            VoiceAuthenticationReply reply;
            // The token is read first, and a failure there skips the rest of the entry. Reading
            // both into locals means that a wrong entry adds nothing to the list.
            if (!ReadString(entry.get_object(), "accessToken", token, at, failure) ||
                !ReadVoiceReply(entry.get_object(), reply, at, failure))
                return false;
            scenario.voiceAuthentication.emplace_back(std::move(token), std::move(reply));
        }
    }
    if (const json::value* fallback = object.if_contains("default")) {
        // The default applies to no particular token, so "accessToken" is refused as an unknown
        // key here.
        if (!fallback->is_object()) return Fail(failure, "voice.default", "must be an object");
        if (!OnlyKeys(fallback->get_object(), {"code", "message", "answer"}, "voice.default", failure)) return false;
        VoiceAuthenticationReply reply;
        if (!ReadVoiceReply(fallback->get_object(), reply, "voice.default", failure)) return false;
        scenario.voiceDefault = std::move(reply);
    }
    return true;
}

}  // namespace

// Returns either a scenario or an error text. A list at the root gives routes only; hubs, voice
// and a default reply need the object form.
ScenarioResult ParseScenario(std::string_view text) {
    boost::system::error_code ec;
    // The overload with an error code reports malformed text through ec instead of throwing.
    const json::value root = json::parse(text, ec);
    if (ec) return {std::nullopt, "not valid JSON: " + ec.message()};

    Failure failure;
    Scenario scenario;
    // Points into root, which must therefore stay alive and unchanged until the loop over the
    // routes is done.
    const json::array* routes = nullptr;
    if (root.is_array()) {
        routes = &root.get_array();
    } else if (root.is_object()) {
        const json::object& object = root.get_object();
        if (!OnlyKeys(object, {"routes", "default", "voice", "hubs"}, "scenario", failure)) return {std::nullopt, failure.text};
        if (const json::value* hubs = object.if_contains("hubs")) {
            if (!hubs->is_array()) return {std::nullopt, "scenario.hubs: must be a list"};
            for (const auto& hub : hubs->get_array()) {
                if (!hub.is_string()) return {std::nullopt, "scenario.hubs: each entry must be a path"};
                scenario.hubs.emplace_back(hub.get_string());
            }
        }
        // The pointer test skips an absent key only. A "voice" written as null is present, so it
        // reaches ReadVoice and is refused there.
        if (const json::value* voice = object.if_contains("voice"); voice && !ReadVoice(*voice, scenario, failure))
            return {std::nullopt, failure.text};
        const json::value* list = object.if_contains("routes");
        // The list is required even when a scenario only describes voice or hubs; an empty list
        // passes.
        if (!list || !list->is_array()) return {std::nullopt, "scenario: \"routes\" must be a list"};
        routes = &list->get_array();
        if (const json::value* fallback = object.if_contains("default")) {
            if (!fallback->is_object()) return {std::nullopt, "default: must be an object"};
            Reply reply;
            if (!OnlyKeys(fallback->get_object(), kReplyKeys, "default", failure) ||
                !ReadReply(fallback->get_object(), reply, "default", failure))
                return {std::nullopt, failure.text};
            scenario.defaultReply = std::move(reply);
        }
    } else {
        return {std::nullopt, "scenario: must be a list of routes or an object with \"routes\""};
    }

    // Positions in the messages count from zero, so an error in the third route names routes[2].
    // The first wrong route ends the parse.
    for (std::size_t i = 0; i < routes->size(); ++i) {
        ScenarioRoute route;
        if (!ReadRoute((*routes)[i], route, "routes[" + std::to_string(i) + "]", failure))
            return {std::nullopt, failure.text};
        scenario.routes.push_back(std::move(route));
    }
    return {std::move(scenario), {}};
}

ScenarioResult LoadScenarioFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, "cannot open " + path};
    std::ostringstream text;
    // An empty file puts nothing into text, and the parser then reports it as invalid JSON; the
    // test of file.bad() below catches read errors only.
    text << file.rdbuf();
    if (file.bad()) return {std::nullopt, "cannot read " + path};
    ScenarioResult result = ParseScenario(text.str());
    // The path goes in front, so that a message such as "routes[2].path: ..." also tells which
    // file it is about.
    if (!result) result.error = path + ": " + result.error;
    return result;
}

// All conditions must hold together. What the request carries beyond them is ignored, so extra
// headers, query values or body members do not prevent a match.
bool RouteMatches(const ScenarioRoute& route, const RecordedRequest& request) {
    for (const auto& [name, value] : route.whenHeaders) {
        const auto actual = request.header(name);
        if (!actual || *actual != value) return false;
    }
    for (const auto& [name, value] : route.whenQuery) {
        const auto actual = request.queryValue(name);
        if (!actual || *actual != value) return false;
    }
    // Without a body condition the body is not parsed, so a request whose body is no JSON can
    // still match by headers or query.
    if (route.whenBody.empty()) return true;
    boost::system::error_code ec;
    const json::value body = json::parse(request.body, ec);
    if (ec || !body.is_object()) return false;
    for (const auto& [name, value] : route.whenBody) {
        const json::value* actual = body.get_object().if_contains(name);
        // Texts are compared, so order counts inside a nested object: {"a":1,"b":2} does not match
        // {"b":2,"a":1}. At the top level, members are looked up by name and may come in another
        // order.
        if (!actual || json::serialize(*actual) != value) return false;
    }
    return true;
}

namespace {

// The routes of one method and path, some of them conditional: the first that matches answers.
class ConditionalRoutes {
public:
    ConditionalRoutes(std::vector<ScenarioRoute> routes, Reply fallback)
        : _routes(std::move(routes)), _next(_routes.size(), 0), _fallback(std::move(fallback)) {}

    // Goes through the routes twice: first the conditional ones in written order, then the first
    // one without a condition. An unconditional route written at the top therefore does not hide
    // conditional routes below it.
    Reply Answer(const RecordedRequest& request) {
        // Held until the reply is copied, so that two requests at the same time cannot both take
        // one position of a sequence.
        std::lock_guard lock(_mutex);
        const ScenarioRoute* chosen = nullptr;
        std::size_t index = 0;
        for (std::size_t i = 0; i < _routes.size() && !chosen; ++i) {
            if (_routes[i].conditional() && RouteMatches(_routes[i], request)) chosen = &_routes[i], index = i;
        }
        for (std::size_t i = 0; i < _routes.size() && !chosen; ++i) {
            if (!_routes[i].conditional()) chosen = &_routes[i], index = i;
        }
        // A request that falls through to here advances no sequence.
        if (!chosen) return _fallback;
        // Each route's sequence advances on its own; its last reply repeats.
        const std::size_t at = std::min(_next[index], chosen->replies.size() - 1);
        // The counter stops at the number of replies. With two replies it goes 0, 1, 2, 2 and the
        // answers are the first, the second, and the second again. An empty list would make the
        // size minus one wrap around, hence the need for at least one reply.
        if (_next[index] < chosen->replies.size()) ++_next[index];
        return chosen->replies[at];
    }

private:
    std::mutex _mutex;
    // Declared before _next, whose initializer takes its size from this vector after the routes
    // were moved in.
    std::vector<ScenarioRoute> _routes;
    std::vector<std::size_t> _next;
    Reply _fallback;
};

}  // namespace

// Routes are copied into the groups, so the scenario is left unchanged.
void ApplyScenario(FakeGameServer& server, const Scenario& scenario) {
    // Routes grouped by method and path, in the order of their first appearance.
    std::vector<std::vector<ScenarioRoute>> groups;
    for (const auto& route : scenario.routes) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            return g.front().method == route.method && g.front().path == route.path;
        });
        if (group == groups.end()) groups.push_back({route});
        else group->push_back(route);
    }
    // A handler has to return something for a request that no route matches, so the conditional
    // groups carry the default themselves, or a 404 when the scenario has none.
    const Reply fallback = scenario.defaultReply.value_or(Reply{.status = 404});
    for (auto& group : groups) {
        // One conditional route is enough to send the whole group through the handler, its
        // unconditional routes included.
        const bool conditional =
            std::any_of(group.begin(), group.end(), [](const ScenarioRoute& r) { return r.conditional(); });
        if (!conditional) {
            // Without conditions a later route of the same method and path replaces an earlier one.
            for (const auto& route : group) server.AddSequence(route.method, route.path, route.replies);
            continue;
        }
        // Method and path are copied now because the next statement moves the group away.
        const std::string method = group.front().method;
        const std::string path = group.front().path;
        auto routes = std::make_shared<ConditionalRoutes>(std::move(group), fallback);
        // The mutex makes ConditionalRoutes impossible to copy, so the lambda holds it by shared
        // pointer, and copies of the lambda share the same sequence counters.
        server.AddHandler(method, path, [routes](const RecordedRequest& request) { return routes->Answer(request); });
    }
    // Without a default in the scenario, the server's own default stays as it was.
    if (scenario.defaultReply) server.SetDefaultReply(*scenario.defaultReply);
    for (const auto& hub : scenario.hubs) server.AddHub(hub, {.pingInterval = std::chrono::seconds(15)});
}

// Tokens are set in file order, and the default is touched only if the scenario gives one.
void ApplyScenario(FakeVoiceServer& server, const Scenario& scenario) {
    for (const auto& [token, reply] : scenario.voiceAuthentication) server.SetAuthentication(token, reply);
    if (scenario.voiceDefault) server.SetDefaultAuthentication(*scenario.voiceDefault);
}

}  // namespace fakeserver
