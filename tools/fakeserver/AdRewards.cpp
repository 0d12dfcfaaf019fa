/*
 * Plays the rewarded-video part of the game server on top of a scenario. A POST report looks up
 * the sender's game data for the reward and has the ledger pay or refuse it; a GET of the game
 * data takes the scenario's reply and writes the ledger's coins and next valid time into it. Both
 * handlers share one ledger and one set of routes, each guarded by its own mutex, and keep them
 * alive through shared pointers.
 */
#include "fakeserver/AdRewards.hpp"

#include <boost/json.hpp>

#include <ctime>
#include <mutex>
#include <vector>

namespace fakeserver {

namespace json = boost::json;

std::string IsoUtc(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so calls from several threads do not disturb each
    // other.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::size_t AdRewardLedger::videosPaid() const {
    std::lock_guard lock(_mutex);
    return _paid;
}

std::size_t AdRewardLedger::reportsRefused() const {
    std::lock_guard lock(_mutex);
    return _refused;
}

// Takes no lock here: PlayerOf does, and one thread must not lock this mutex twice.
std::int64_t AdRewardLedger::coinsPaid(std::string_view authorization) const { return PlayerOf(authorization).coinsPaid; }

std::optional<std::chrono::system_clock::time_point> AdRewardLedger::nextValidTime(std::string_view authorization) const {
    return PlayerOf(authorization).nextValid;
}

AdRewardLedger::Player AdRewardLedger::PlayerOf(std::string_view authorization) const {
    // A copy is returned, so the coins and the time belong to one moment. An unknown player gets
    // an empty record and is not added to the map.
    std::lock_guard lock(_mutex);
    const auto it = _players.find(authorization);
    return it == _players.end() ? Player{} : it->second;
}

std::optional<std::chrono::system_clock::time_point> AdRewardLedger::Pay(const std::string& authorization,
                                                                         std::int64_t reward,
                                                                         std::chrono::system_clock::time_point now,
                                                                         std::chrono::seconds wait) {
    std::lock_guard lock(_mutex);
    auto& player = _players[authorization];
    // The check and the payment share one lock, so two reports at once cannot both slip past the
    // waiting time. With a wait of 600 seconds, a video paid at 10:00:00 sets 10:10:00: a report
    // at 10:09:59 is refused and leaves that time alone, one at 10:10:00 is paid.
    if (player.nextValid && now < *player.nextValid) {
        ++_refused;
        return std::nullopt;
    }
    player.coinsPaid += reward;
    player.nextValid = now + wait;
    ++_paid;
    return player.nextValid;
}

namespace {

// The scenario's game-data routes, answered as the scenario would (conditions first, each
// route's sequence on its own), with the ledger's changes written into the account.
class GameDataRoutes {
public:
    GameDataRoutes(const Scenario& scenario, Reply fallback) : _fallback(std::move(fallback)) {
        // Routes without replies are left out, since Answer takes size() - 1 of the list, which
        // would wrap round on an empty one.
        for (const auto& route : scenario.routes)
            if (route.method == "GET" && route.path == kGameDataPath && !route.replies.empty()) _routes.push_back(route);
        _next.assign(_routes.size(), 0);
    }

    // The reply the scenario gives this request, advancing its sequence when `advance`.
    std::optional<Reply> Answer(const RecordedRequest& request, bool advance) {
        std::lock_guard lock(_mutex);
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < _routes.size() && !chosen; ++i)
            if (_routes[i].conditional() && RouteMatches(_routes[i], request)) chosen = i;
        for (std::size_t i = 0; i < _routes.size() && !chosen; ++i)
            if (!_routes[i].conditional()) chosen = i;
        if (!chosen) return std::nullopt;
        const auto& replies = _routes[*chosen].replies;
        auto& next = _next[*chosen];
        // The last reply repeats once the sequence is used up: with two replies, advancing calls
        // give index 0, 1, 1, while `next` goes 0, 1, 2 and stops.
        const std::size_t at = std::min(next, replies.size() - 1);
        if (advance && next < replies.size()) ++next;
        return replies[at];
    }
    const Reply& fallback() const { return _fallback; }

private:
    std::mutex _mutex;
    std::vector<ScenarioRoute> _routes;
    std::vector<std::size_t> _next;
    Reply _fallback;
};

// Finds any object member of the envelope's model, the settings as well as the account. The
// pointer leads into `body` and is good only while that lives.
json::object* AccountOf(json::value& body, const char* member) {
    auto* envelope = body.if_object();
    auto* model = envelope ? envelope->if_contains("model") : nullptr;
    auto* object = model ? model->if_object() : nullptr;
    auto* part = object ? object->if_contains(member) : nullptr;
    return part ? part->if_object() : nullptr;
}

// The coins one video pays the player of this game data; 0 when it names none.
std::int64_t RewardOf(const Reply& gameData) {
    boost::system::error_code ec;
    json::value body = json::parse(gameData.body, ec);
    if (ec) return 0;
    auto* settings = AccountOf(body, "settings");
    auto* reward = settings ? settings->if_contains("videoSeenCoinsReward") : nullptr;
    return reward && reward->is_int64() ? reward->as_int64() : 0;
}

std::string Envelope(int code, const char* message, const std::string& model) {
    json::object out;
    out["code"] = code;
    out["message"] = message ? json::value(message) : json::value(nullptr);
    out["model"] = model.empty() ? json::value(nullptr) : json::parse(model);
    return json::serialize(out);
}

}  // namespace

std::shared_ptr<AdRewardLedger> ServeAdRewards(FakeGameServer& server, const Scenario& scenario, AdRewardsOptions options) {
    auto ledger = std::make_shared<AdRewardLedger>();
    auto routes = std::make_shared<GameDataRoutes>(scenario, scenario.defaultReply.value_or(Reply{.status = 404}));
    std::function<std::chrono::system_clock::time_point()> clock = options.now;
    if (!clock) clock = [] { return std::chrono::system_clock::now(); };
    const auto wait = options.wait;

    server.AddHandler("POST", kRewardedVideoPath, [ledger, routes, clock, wait](const RecordedRequest& request) {
        // The player's game data names the reward; the report carries nothing but who sent it.
        RecordedRequest asGameData = request;
        // The headers stay, so conditions that look at them still see this player. Answer is told
        // not to advance, so a report uses up none of the game-data replies.
        asGameData.method = "GET";
        asGameData.path = asGameData.target = kGameDataPath;
        asGameData.body.clear();
        const auto gameData = routes->Answer(asGameData, false);
        // Without a reward the report still goes to Pay: it counts as a paid video of 0 coins and
        // starts the waiting time.
        const std::int64_t reward = gameData ? RewardOf(*gameData) : 0;
        const auto next = ledger->Pay(request.header("Authorization").value_or(""), reward, clock(), wait);
        if (!next) return Reply{.body = Envelope(37, "زمان ویدیوی بعدی هنوز نرسیده است", "")};
        return Reply{.body = Envelope(0, nullptr, R"({"nextValidTime":")" + IsoUtc(*next) + R"("})")};
    });

    server.AddHandler("GET", kGameDataPath, [ledger, routes](const RecordedRequest& request) {
        auto reply = routes->Answer(request, true);
        if (!reply) return routes->fallback();
        const auto player = ledger->PlayerOf(request.header("Authorization").value_or(""));
        if (player.coinsPaid == 0 && !player.nextValid) return *reply;
        boost::system::error_code ec;
        json::value body = json::parse(reply->body, ec);
        auto* account = ec ? nullptr : AccountOf(body, "accountDetails");
        if (!account) return *reply;
        const auto* coins = account->if_contains("coins");
        // The scenario's balance is the base each time, so nothing is added twice: 100 coins there
        // and two videos of 5 give 110 on each request. A missing or non-integer balance counts as
        // 0.
        const std::int64_t before = coins && coins->is_int64() ? coins->as_int64() : 0;
        (*account)["coins"] = before + player.coinsPaid;
        if (player.nextValid) (*account)["nextValidVideoAdTime"] = IsoUtc(*player.nextValid);
        reply->body = json::serialize(body);
        return *reply;
    });
    return ledger;
}

}  // namespace fakeserver
