/*
 * Answers the lobby creation dialogs from one State in memory, made by each call of
 * ServeLobbyDialogs and held by the handlers through a shared pointer. What a POST changes, the
 * next GET shows, because the stateful handlers work on the same lists under one mutex. AddLobby
 * ties the parts together: it takes the id of an accepted name and builds the new lobby's details
 * around that title. Refusals travel as code -1 in the envelope while the HTTP status stays 200.
 */
#include "fakeserver/DemoLobbyDialogs.hpp"

#include <boost/json.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace fakeserver {

namespace {

// The model is pasted in as it stands, so it must already be valid JSON: Envelope("null", -1)
// gives {"code":-1,"message":null,"model":null}.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":null,"model":)" + model + "}";
}

// A body that does not parse, or is not an object, becomes an empty object. Each handler then
// finds its members missing and takes its own path for that, with no separate error case.
boost::json::object BodyOf(const RecordedRequest& request) {
    boost::json::error_code error;
    auto body = boost::json::parse(request.body, error);
    return !error && body.is_object() ? body.as_object() : boost::json::object();
}

struct Name {
    int id;
    std::string name;
    int status;  // 0 pending, 1 accepted, 2 rejected
    int level;
    bool editable;
    bool trusted;
};

struct Setup {
    std::int64_t id;
    std::string title;
    bool builtIn;
    // Pasted unquoted into the reply by SetupsJson, so it has to stay valid JSON text.
    std::string roles;  // a JSON array
};

struct State {
    std::mutex mutex;
    std::vector<Name> names{{1, "شب‌های تهران", 1, 3, true, true},
                            {2, "مافیای کوچه", 1, 1, false, false},
                            {3, "لابی تازه", 0, 0, false, true},
                            {4, "نام رد شده", 2, 0, true, true}};
    // Each added name takes one place and no handler gives one back, so with 1 here the first
    // AddLobbyName succeeds and the second answers -1.
    int freePlaces = 1;
    // Starts above the ids 1 to 4 listed above, so an added name cannot share an id with them.
    int nextNameId = 10;
    std::vector<Setup> setups{{100, "سناریوی کلاسیک", true, "[0,40,40,114,115,127,127,127]"},
                              {200, "سناریوی من", false, "[0,40,114,115,127,127]"}};
    std::int64_t nextSetupId = 300;

    // Reads the lists without locking, as SetupsJson does: the caller must hold the mutex, and
    // locking it again here would deadlock, since std::mutex is not recursive.
    std::string NamesJson() {
        boost::json::array list;
        for (const auto& n : names)
            list.push_back({{"editable", n.editable}, {"id", n.id}, {"name", n.name}, {"status", n.status},
                            {"level", n.level}, {"isTrustedActive", n.trusted}});
        return boost::json::serialize(boost::json::object{
            {"lobbyNames", list}, {"registrableCount", freePlaces}, {"addLobbyNameCoin", 50}, {"editLobbyNameCoin", 20}});
    }
    std::string SetupsJson() {
        std::string out;
        // The title goes through the JSON serializer, which adds its quotes and escapes, while the
        // roles are JSON already and go in raw.
        for (const auto& s : setups)
            out += (out.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(s.id) + R"(,"title":)" +
                   boost::json::serialize(boost::json::value(s.title)) + R"(,"isQuorvalenSetup":)" +
                   (s.builtIn ? "true" : "false") + R"(,"roles":)" + s.roles + "}";
        return "[" + out + "]";
    }
};

}  // namespace

void ServeLobbyDialogs(FakeGameServer& server, DemoLobbyDialogsOptions o) {
    auto state = std::make_shared<State>();
    // One fixed reply for the routes that change no state; the banned list further down is
    // therefore the same before and after an UnBanUser.
    const auto ok = Reply{.status = 200, .body = Envelope("null")};
    server.AddHandler("GET", "/api/v1/FriendlyGames/GetLobbyNames", [state](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        return Reply{.status = 200, .body = Envelope(state->NamesJson())};
    });
    server.AddHandler("POST", "/api/v1/FriendlyGames/AddLobbyName", [state](const RecordedRequest& request) {
        const auto body = BodyOf(request);
        const auto* name = body.if_contains("name");
        std::lock_guard lock(state->mutex);
        if (!name || !name->is_string() || state->freePlaces <= 0)
            return Reply{.status = 200, .body = Envelope("null", -1)};
        // The new name starts pending (status 0), so AddLobby refuses it, as it seats the player
        // only under names of status 1.
        state->names.push_back({state->nextNameId++, std::string(name->as_string()), 0, 0, false, true});
        --state->freePlaces;
        return Reply{.status = 200, .body = Envelope("null")};
    });
    server.AddHandler("POST", "/api/v1/FriendlyGames/EditLobbyName", [state](const RecordedRequest& request) {
        const auto body = BodyOf(request);
        const auto* id = body.if_contains("id");
        const auto* name = body.if_contains("name");
        std::lock_guard lock(state->mutex);
        // The id and name checks sit inside the loop, so a request without a usable id or name
        // matches no entry and falls through to the -1 reply.
        for (auto& n : state->names)
            if (id && id->is_int64() && n.id == id->as_int64() && name && name->is_string()) {
                n.name = std::string(name->as_string());
                // A rename sends the name back to pending: after renaming id 1, AddLobby with id 1
                // is refused, though the entry keeps its id, level and position.
                n.status = 0;
                return Reply{.status = 200, .body = Envelope("null")};
            }
        return Reply{.status = 200, .body = Envelope("null", -1)};
    });
    server.AddHandler("GET", "/api/v1/Setups/GetSetups", [state](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        return Reply{.status = 200, .body = Envelope(state->SetupsJson())};
    });
    server.AddHandler("POST", "/api/v1/Setups/Add", [state](const RecordedRequest& request) {
        const auto body = BodyOf(request);
        const auto* title = body.if_contains("title");
        const auto* roles = body.if_contains("roles");
        std::lock_guard lock(state->mutex);
        // Missing members are filled in, not refused: no title gives an empty one and no roles
        // give "[]", which keeps the list from SetupsJson valid JSON.
        state->setups.push_back({state->nextSetupId++, title && title->is_string() ? std::string(title->as_string()) : "",
                                 false, roles ? boost::json::serialize(*roles) : "[]"});
        return Reply{.status = 200, .body = Envelope("null")};
    });
    server.AddHandler("POST", "/api/v1/Setups/Edit", [state](const RecordedRequest& request) {
        const auto body = BodyOf(request);
        const auto* id = body.if_contains("id");
        std::lock_guard lock(state->mutex);
        // Built-in setups are passed over by the match, so editing id 100 ends in the -1 reply
        // just as an unknown id does, while id 200 can be edited.
        for (auto& s : state->setups)
            if (id && id->is_int64() && s.id == id->as_int64() && !s.builtIn) {
                // A member left out of the request keeps its old value, so the title can be
                // changed without sending the roles again.
                if (const auto* title = body.if_contains("title"); title && title->is_string())
                    s.title = std::string(title->as_string());
                if (const auto* roles = body.if_contains("roles")) s.roles = boost::json::serialize(*roles);
                return Reply{.status = 200, .body = Envelope("null")};
            }
        return Reply{.status = 200, .body = Envelope("null", -1)};
    });
    server.AddRoute("POST", "/api/v1/Shops/BuyVipLobby", ok);
    // The options are captured by copy because the handler runs after this function has returned.
    server.AddHandler("POST", "/api/v1/FriendlyGames/AddLobby", [state, o](const RecordedRequest& request) {
        const auto body = BodyOf(request);
        const auto* id = body.if_contains("id");
        std::string title;
        {
            // The title is copied out in a scope of its own, so the lock is already released when
            // the reply is built. Ids 1 and 2 give a title at first; id 3 is pending and id 4
            // rejected, so both leave it empty and are refused below.
            std::lock_guard lock(state->mutex);
            for (const auto& n : state->names)
                if (id && id->is_int64() && n.id == id->as_int64() && n.status == 1) title = n.name;
        }
        if (title.empty()) return Reply{.status = 200, .body = Envelope("null", -1)};
        const auto* mode = body.if_contains("setupType");
        const auto* vip = body.if_contains("isVip");
        const auto* skin = body.if_contains("skinId");
        // The client's own setupType, isVip and skinId are written back as JSON, with 2, false and
        // 0 for those it left out. The title is serialized to escape it, but newLobbyId goes
        // between plain quotes and so must need no escaping.
        const std::string details =
            R"({"id":")" + o.newLobbyId + R"(","level":1,"setupType":)" + (mode ? boost::json::serialize(*mode) : "2") +
            R"(,"title":)" + boost::json::serialize(boost::json::value(title)) +
            R"(,"users":[{"avatarDetails":{"avatar":1,"crown":0,"frame":0},"displayName":"شما","id":)" +
            std::to_string(o.ownUserId) + R"(,"type":0,"isReady":false,"isSpeaking":false}],"customGameRoles":[0,40,127],)" +
            R"("requiredUserCount":10,"isVip":)" + (vip ? boost::json::serialize(*vip) : "false") +
            R"(,"skinId":)" + (skin ? boost::json::serialize(*skin) : "0") +
            R"(,"currentMonthPlayedHours":12,"requiredHoursToActivateTrusted":40})";
        return Reply{.status = 200, .body = Envelope(details)};
    });
    server.AddRoute("GET", "/api/v1/FriendlyGames/GetBannedUsers",
                    Reply{.status = 200, .body = Envelope(R"([{"displayName":"مزاحم","id":501},{"displayName":"بدقول","id":502}])")});
    server.AddRoute("POST", "/api/v1/FriendlyGames/BanUser", ok);
    server.AddRoute("POST", "/api/v1/FriendlyGames/UnBanUser", ok);
    server.AddRoute("POST", "/api/v1/FriendlyGames/RemoveLobby", ok);
}

}  // namespace fakeserver
