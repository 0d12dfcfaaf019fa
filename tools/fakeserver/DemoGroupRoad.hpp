#pragma once
// The demo's groups on the fake game server: the player's own group (members of each role, a
// history with long and short messages and an event of every kind), other groups to list,
// search and open (an open one, a request-only one, a full one, a closed one), and every group
// operation with its refusals. Sent messages come back on the group hub as the server's echo;
// while a client listens on the group hub, a member writes now and then and other events
// follow.
//
//   fakeserver::DemoGroupRoad road(server, {.ownUserId = 42});
//   road.Start();                 // the routes; a thread pushes on the group hub
//   road.PushMessage(7, "hi");    // a member writes at once
//
// Refusals by target: joining group 7002 (full) answers Full, 7003 (closed) InvalidGroupJoiningStatus,
// 7004 YouAreInAnotherGroup; a role change or kick of user 9004 answers PermissionNotAllowed; a
// group titled "taken" cannot be made (YouAreInAnotherGroup). The road runs its own thread;
// every public member may be called from any thread.

#include "fakeserver/FakeGameServer.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace fakeserver {

struct DemoGroupRoadOptions {
    std::int64_t ownUserId = 42;
    std::int64_t groupId = 90210;
    bool inGroup = true;  // the player starts in the group (else GetGroupData answers NotFound)
    int historySize = 12;  // messages in the history besides the other events
    // Between the live events pushed while a client listens; 0 = none unless asked.
    std::chrono::milliseconds liveEvery{0};
    std::string groupHub = "/signalr/group";
};

class DemoGroupRoad {
public:
    static constexpr std::int64_t kFullGroup = 7002;
    static constexpr std::int64_t kClosedGroup = 7003;
    static constexpr std::int64_t kOtherGroupTaken = 7004;
    static constexpr std::int64_t kProtectedMember = 9004;

    DemoGroupRoad(FakeGameServer& server, DemoGroupRoadOptions options);
    ~DemoGroupRoad();
    DemoGroupRoad(const DemoGroupRoad&) = delete;
    DemoGroupRoad& operator=(const DemoGroupRoad&) = delete;

    void Start();
    void Stop();

    // A member's message, pushed on the group hub at once (false without a listening client).
    bool PushMessage(std::int64_t userId, const std::string& text);
    // One event of the given type (0 to 8) about a member, pushed at once.
    bool PushEvent(int type);

    struct State;

private:
    std::shared_ptr<State> _state;
};

// The history of the demo group (JSON array of group events) and the group itself.
std::string DemoGroupData(const DemoGroupRoadOptions& options);

}  // namespace fakeserver
