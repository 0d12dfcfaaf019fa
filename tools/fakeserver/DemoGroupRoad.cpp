/*
 * Serves a player's group on the fake server: REST routes answer from a fixed cast of six members,
 * and a thread sends chat events on the group hub. The group's data is rebuilt from the options
 * for each request, so requests change little more than whether the player is in the group and the
 * next event id. A message sent by the client gets its id in the route, is queued, and goes out
 * from the thread, while the push methods call the hub directly. One mutex guards what the routes,
 * the thread and the push methods share.
 */
#include "fakeserver/DemoGroupRoad.hpp"
#include "engine/ThreadName.hpp"

#include <boost/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fakeserver {

namespace json = boost::json;

namespace {

struct Member {
    std::int64_t id;
    const char* name;
    int role;
    int level;
};

// Callers pick people by position, so the order matters: index 0 is the player, 1 to 5 are the
// scripted members. The live messages use index 1 + turn % 5, which needs all six rows.
std::vector<Member> Members(std::int64_t own) {
    return {{own, "شیرِ شب", 0, 17},        {9002, "مینا", 1, 22},       {9003, "Reza_99", 2, 5},
            {9004, "کاوه سرخ", 1, 31},       {9005, "Sara K.", 2, 12},    {9006, "بهار", 2, 9}};
}

// Code 0 goes with a success, another code with a null model. Ok and Refuse set only the reply's
// body, so a refusal shows in this code.
std::string Envelope(const json::value& model, int code = 0) {
    json::object o{{"code", code}, {"message", nullptr}, {"model", model}};
    return json::serialize(o);
}

Reply Ok(const json::value& model = nullptr) { return Reply{.body = Envelope(model)}; }
Reply Refuse(int code) { return Reply{.body = Envelope(nullptr, code)}; }

json::value Body(const RecordedRequest& request) {
    json::error_code error;
    auto value = json::parse(request.body, error);
    return error ? json::value() : value;
}

// A missing key, another type or an unreadable body (which Body turns into null) all count as 0. A
// number in quotes such as "7000" is not converted, so it reads as 0 too.
std::int64_t IntMember(const json::value& body, const char* key) {
    const auto* o = body.if_object();
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v && v->is_int64() ? v->as_int64() : 0;
}

std::string StringMember(const json::value& body, const char* key) {
    const auto* o = body.if_object();
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// The content goes in as serialized text, not as a nested object, so a reader has to parse the
// event field a second time.
json::object Event(std::int64_t id, int type, const json::object& content, const std::string& date) {
    return json::object{{"event", json::serialize(content)}, {"createdDate", date}, {"eventType", type}, {"id", id}};
}

json::object MessageContent(const Member& m, const std::string& text) {
    return json::object{{"userDisplayName", m.name}, {"userId", m.id}, {"message", text}, {"avatar", 3},
                        {"frame", 1},           {"crown", 0},       {"userLevel", m.level}, {"userRole", m.role}};
}

// other is read only for type 6, which replaces the whole object: other is the kicked user and m
// the kicker. Types 2, 3 and 7 carry just m's name and id.
json::object EventContent(int type, const Member& m, const Member& other) {
    json::object c{{"userDisplayName", m.name}, {"userId", m.id}};
    switch (type) {
        case 0: c["message"] = "سلام، من هم بازیکن شبم؛ لطفا قبولم کنید تا با هم بازی کنیم"; break;
        case 1: c["status"] = 0; break;
        case 5: c["newGroupRole"] = 1; c["oldGroupRole"] = 2; break;
        case 6:
            c = json::object{{"kickedUserDisplayName", other.name}, {"kickedUserId", other.id},
                             {"kickerUserDisplayName", m.name},   {"kickerUserId", m.id}};
            break;
        default: break;
    }
    return c;
}

const char* kLongText =
    "امشب ساعت نه بازی رتبه‌ای داریم؛ هر کس می‌آید زودتر وارد شود تا میز پر شود. "
    "Remember: the doctor never reveals himself on the first day, and the mafia talks only at night.";

}  // namespace

std::string DemoGroupData(const DemoGroupRoadOptions& options) {
    const auto members = Members(options.ownUserId);
    json::array events;
    // Ids count up from 100: the first event takes 100, the messages 101 to 100 + historySize, and
    // seven more events follow. With 20 messages the last id is 127. It has to stay below State's
    // first live id, 5000, or live events would repeat ids from the history.
    std::int64_t id = 100;
    const std::string date = "2026-12-27T11:50:00Z";
    events.push_back(Event(id++, 2, EventContent(2, members[5], members[5]), date));
    for (int i = 0; i < options.historySize; ++i) {
        const auto& m = members[static_cast<std::size_t>(i) % members.size()];
        const std::string text = i % 4 == 1 ? kLongText : i % 4 == 2 ? "سلام به همه 👋" : i % 4 == 3 ? "ok, see you" : "امشب بازی؟";
        events.push_back(Event(id++, 4, MessageContent(m, text), date));
    }
    events.push_back(Event(id++, 8, MessageContent(members[0], "جلسه گروه فردا ساعت هشت"), date));
    // The types not used above, so with at least one message the history shows each type from 0 to
    // 8. Odd types concern member 9002 and even ones 9003; in type 6, 9003 kicks 9005.
    for (int type : {0, 1, 3, 5, 6, 7})
        events.push_back(Event(id++, type, EventContent(type, members[type % 2 ? 1 : 2], members[4]), date));
    json::array list;
    for (const auto& m : members)
        list.push_back(json::object{{"avatarDetails", {{"avatar", 3}, {"crown", 0}, {"frame", 1}}},
                                    {"displayName", m.name},
                                    {"id", m.id},
                                    {"level", m.level},
                                    {"rank", static_cast<int>(m.id % 97)},
                                    {"role", m.role},
                                    {"score", m.level * 40},
                                    {"isOnline", m.id % 2 == 0}});
    json::object group{{"badge", R"({"iconId":4,"backgroundId":9})"},
                       {"events", events},
                       {"id", options.groupId},
                       {"members", list},
                       {"onlineMemberCount", 3},
                       {"title", "شب‌گردها"}};
    return json::serialize(group);
}

struct DemoGroupRoad::State {
    FakeGameServer* server = nullptr;
    DemoGroupRoadOptions options;
    // Guards stopping, inGroup, nextEventId and pushes. It is not recursive, and NextId and Queue
    // lock it themselves, so neither may be called while it is held.
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool started = false;
    bool inGroup = true;
    std::int64_t nextEventId = 5000;
    std::vector<std::pair<std::string, std::string>> pushes;  // target, arguments
    std::thread thread;

    std::int64_t NextId() {
        std::lock_guard lock(mutex);
        return nextEventId++;
    }
    void Queue(std::string target, std::string arguments) {
        {
            std::lock_guard lock(mutex);
            pushes.emplace_back(std::move(target), std::move(arguments));
        }
        changed.notify_all();
    }
    std::string Now() const { return "2026-12-27T12:00:00Z"; }

    json::value Details(std::int64_t id) {
        const auto members = Members(options.ownUserId);
        json::value group = json::parse(DemoGroupData(options));
        json::object d{{"badge", R"({"iconId":2,"backgroundId":3})"}, {"description", "گروهی برای بازی‌های شبانه 🌙"},
                       {"draws", 1}, {"id", id}, {"joiningStatus", 0}, {"losses", 2}, {"members", json::array{}},
                       {"memberCapacity", 50}, {"minLevelToJoin", 3}, {"minScoreToJoin", 100}, {"province", 13},
                       {"title", "گروه " + std::to_string(id)}, {"uniqueId", "G-" + std::to_string(id)}};
        // The demo group takes its members from DemoGroupData, so this reply and GetGroupData show
        // the same people. Another id gets a single made-up member, 9100 + id % 10: group 7001 has
        // user 9101.
        if (id == options.groupId) {
            d["members"] = group.at("members");
            d["title"] = "شب‌گردها";
            d["badge"] = R"({"iconId":4,"backgroundId":9})";
            d["uniqueId"] = "G-NIGHT";
        } else {
            d["members"] = json::array{json::object{{"avatarDetails", {{"avatar", 2}, {"crown", 0}, {"frame", 0}}},
                                                    {"displayName", "Ali"}, {"id", 9100 + id % 10}, {"level", 8}, {"rank", 4},
                                                    {"role", 0}, {"score", 300}, {"isOnline", true}}};
            d["joiningStatus"] = id == 7001 ? 1 : id == kClosedGroup ? 2 : 0;
            if (id == 7001) d["province"] = nullptr;
        }
        return d;
    }

    json::array Groups(const std::string& title) {
        json::array list;
        const std::pair<std::int64_t, const char*> groups[] = {
            {options.groupId, "شب‌گردها"}, {7000, "Night Owls"}, {7001, "کارآگاهان"}, {kFullGroup, "پرجمعیت"},
            {kClosedGroup, "خانواده بسته"}, {kOtherGroupTaken, "دورهمی"}};
        for (const auto& [id, name] : groups) {
            // A plain byte search that respects case: "Owls" finds "Night Owls", "owls" does not.
            // An empty title, which is also what Search gets from an unreadable body, lists all
            // six groups.
            if (!title.empty() && std::string(name).find(title) == std::string::npos) continue;
            list.push_back(json::object{{"badge", R"({"iconId":3,"backgroundId":2})"}, {"id", id},
                                        {"joiningStatus", id == 7001 ? 1 : id == kClosedGroup ? 2 : 0},
                                        {"memberCount", id == kFullGroup ? 50 : 6}, {"memberCapacity", 50}, {"title", name}});
        }
        return list;
    }

    // Each route holds the state it answers from, so a request the server is still answering
    // after the road has gone reads a state that is still there.
    void AddRoutes(const std::shared_ptr<State>& self) {
        struct Routes {
            FakeGameServer& server;
            std::shared_ptr<State> self;
            // Many handlers below capture a bare this; the shared pointer kept in the closure here
            // is what keeps it valid. A route added on the server directly would lack that hold.
            void AddHandler(std::string method, std::string path, Handler fn) {
                server.AddHandler(std::move(method), std::move(path),
                                  [keep = self, fn = std::move(fn)](const RecordedRequest& r) {
                                      (void)keep;
                                      return fn(r);
                                  });
            }
        } s{*server, self};
        s.AddHandler("GET", "/api/v1/Groups/GetGroupData", [this](const RecordedRequest&) {
            // After Leave this refuses with 2 until Join or Create sets inGroup again.
            // DemoGroupData takes no lock, so calling it under this one cannot deadlock.
            std::lock_guard lock(mutex);
            return inGroup ? Reply{.body = Envelope(json::parse(DemoGroupData(options)))} : Refuse(2);
        });
        s.AddHandler("GET", "/api/v1/Groups/GetDetails", [this](const RecordedRequest& r) {
            const auto id = std::stoll(r.queryValue("groupId").value_or("0"));
            return Ok(Details(id));
        });
        s.AddHandler("GET", "/api/v1/Groups/GetRandomGroups", [this](const RecordedRequest&) { return Ok(Groups("")); });
        s.AddHandler("POST", "/api/v1/Groups/Search", [this](const RecordedRequest& r) { return Ok(Groups(StringMember(Body(r), "title"))); });
        s.AddHandler("POST", "/api/v1/Groups/Join", [this](const RecordedRequest& r) {
            const auto id = IntMember(Body(r), "groupId");
            if (id == kFullGroup) return Refuse(14);
            if (id == kClosedGroup) return Refuse(26);
            if (id == kOtherGroupTaken) return Refuse(25);
            {
                std::lock_guard lock(mutex);
                inGroup = true;
            }
            // The reply is the demo group's data under the id asked for. That id is not stored;
            // GetGroupData goes on using options.groupId.
            auto group = json::parse(DemoGroupData(options)).as_object();
            group["id"] = id;
            return Ok(group);
        });
        s.AddHandler("POST", "/api/v1/Groups/RequestJoining", [](const RecordedRequest& r) {
            return IntMember(Body(r), "groupId") == kFullGroup ? Refuse(14) : Ok();
        });
        s.AddHandler("POST", "/api/v1/Groups/Create", [this](const RecordedRequest& r) {
            if (StringMember(Body(r), "title") == "taken") return Refuse(25);
            {
                std::lock_guard lock(mutex);
                inGroup = true;
            }
            return Ok(json::object{{"id", options.groupId}, {"uniqueId", "G-NEW"}});
        });
        s.AddHandler("POST", "/api/v1/Groups/Edit", [](const RecordedRequest&) { return Ok(); });
        s.AddHandler("POST", "/api/v1/Groups/Leave", [this](const RecordedRequest&) {
            std::lock_guard lock(mutex);
            inGroup = false;
            return Ok();
        });
        // An accepted change is only acknowledged: Members gives the same roles next time. The
        // same holds for Kick below, where the member list stays as it was.
        s.AddHandler("POST", "/api/v1/Groups/ChangeGroupRole", [](const RecordedRequest& r) {
            return IntMember(Body(r), "userId") == kProtectedMember ? Refuse(13) : Ok();
        });
        s.AddHandler("POST", "/api/v1/Groups/Kick", [](const RecordedRequest& r) {
            return IntMember(Body(r), "userId") == kProtectedMember ? Refuse(13) : Ok();
        });
        s.AddHandler("POST", "/api/v1/Groups/DeleteMessage", [](const RecordedRequest&) { return Ok(); });
        s.AddHandler("POST", "/api/v1/Groups/ReportChat", [](const RecordedRequest& r) {
            // 101 is the id of the first message in DemoGroupData's history, when historySize is
            // at least 1.
            return IntMember(Body(r), "groupEventId") == 101 ? Refuse(29) : Ok();
        });
        s.AddHandler("POST", "/api/v1/Groups/SetJoiningResult", [](const RecordedRequest&) { return Ok(); });
        s.AddHandler("POST", "/api/v1/Shops/BuyGroupMemberCapacity", [](const RecordedRequest&) { return Ok(); });
        for (const char* path : {"/api/v1/Groups/SendMessage", "/api/v1/Groups/SendNotification"}) {
            const bool notification = std::string(path).ends_with("Notification");
            s.AddHandler("POST", path, [this, notification](const RecordedRequest& r) {
                // Taken once and used both in the pushed event and in the reply, so the client can
                // match its message with the echo.
                const auto id = NextId();
                const auto members = Members(options.ownUserId);
                // The server's echo on the group hub, after the reply.
                Queue("MessageReceived", "[" + json::serialize(Event(id, notification ? 8 : 4,
                                                                     MessageContent(members[0], StringMember(Body(r), "message")), Now())) + "]");
                return Ok(json::object{{"groupEventId", id}});
            });
        }
    }

    void Run() {
        auto last = std::chrono::steady_clock::now();
        int turn = 0;
        while (true) {
            std::vector<std::pair<std::string, std::string>> due;
            {
                std::unique_lock lock(mutex);
                // Up to the next member's message when one is due, else a second (a client may come).
                auto most = std::chrono::steady_clock::duration(std::chrono::seconds(1));
                // A liveEvery of zero or less turns the live messages off and leaves the
                // one-second wait. Otherwise the time left is held between 1 ms and 1 s: 400 ms to
                // go waits 400 ms, 3 s to go waits 1 s, and an overdue turn gives 1 ms instead of
                // a negative time.
                if (options.liveEvery.count() > 0)
                    most = std::clamp<std::chrono::steady_clock::duration>(last + options.liveEvery - std::chrono::steady_clock::now(),
                                                                           std::chrono::milliseconds(1), most);
                changed.wait_for(lock, most, [this] { return stopping || !pushes.empty(); });
                // Checked before the swap, so pushes still queued at a stop are not sent.
                if (stopping) return;
                // Empties the queue under the lock and lets the hub calls run without it, so
                // routes can queue more in the meantime.
                due.swap(pushes);
            }
            for (const auto& [target, arguments] : due) server->HubInvoke(options.groupHub, target, arguments);
            if (options.liveEvery.count() > 0 && std::chrono::steady_clock::now() - last > options.liveEvery &&
                server->HubClientCount(options.groupHub) > 0) {
                last = std::chrono::steady_clock::now();
                const auto members = Members(options.ownUserId);
                // Two turns of three are chat messages and the third is an event whose type
                // alternates: turns 0 to 5 give 4, 4, 2, 4, 4, 3. The result is queued, and the
                // next pass sends it without waiting because the queue is no longer empty.
                const int type = turn % 3 == 2 ? 2 + (turn / 3) % 2 : 4;
                if (type == 4)
                    Queue("MessageReceived", "[" + json::serialize(Event(NextId(), 4, MessageContent(members[1 + turn % 5], turn % 2 ? kLongText : "کی میاد؟"), Now())) + "]");
                else
                    Queue("MessageReceived", "[" + json::serialize(Event(NextId(), type, EventContent(type, members[5], members[5]), Now())) + "]");
                ++turn;
            }
        }
    }
};

DemoGroupRoad::DemoGroupRoad(FakeGameServer& server, DemoGroupRoadOptions options) : _state(std::make_shared<State>()) {
    _state->server = &server;
    _state->options = std::move(options);
    _state->inGroup = _state->options.inGroup;
}

// A running thread holds the state and the state holds the thread, so neither would go away by
// itself; Stop ends the loop and joins.
DemoGroupRoad::~DemoGroupRoad() { Stop(); }

void DemoGroupRoad::Start() {
    if (_state->started) return;
    _state->started = true;
    _state->AddRoutes(_state);
    _state->thread = std::thread([state = _state] {
        engine::NameThisThread("fake-demo-road");
        state->Run();
    });
}

void DemoGroupRoad::Stop() {
    {
        // Set under the lock so that Run cannot test its predicate, miss the notify and then
        // sleep. The lock is released before the join, because Run has to take it to see the flag.
        // A second Stop, or one without Start, finds nothing to join.
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->changed.notify_all();
    if (_state->thread.joinable()) _state->thread.join();
}

// A userId outside the cast falls back to members[1], user 9002. The hub is called from the
// caller's thread, not through the queue, so its result can be returned.
bool DemoGroupRoad::PushMessage(std::int64_t userId, const std::string& text) {
    const auto members = Members(_state->options.ownUserId);
    Member author = members[1];
    for (const auto& m : members)
        if (m.id == userId) author = m;
    return _state->server->HubInvoke(_state->options.groupHub, "MessageReceived",
                                     "[" + json::serialize(Event(_state->NextId(), 4, MessageContent(author, text), _state->Now())) + "]");
}

// Member 9003 is the one acting and, for type 6, 9005 is the one kicked. EventContent puts no text
// in types 4 and 8, so a chat message needs PushMessage.
bool DemoGroupRoad::PushEvent(int type) {
    const auto members = Members(_state->options.ownUserId);
    return _state->server->HubInvoke(_state->options.groupHub, "MessageReceived",
                                     "[" + json::serialize(Event(_state->NextId(), type, EventContent(type, members[2], members[4]), _state->Now())) + "]");
}

}  // namespace fakeserver
