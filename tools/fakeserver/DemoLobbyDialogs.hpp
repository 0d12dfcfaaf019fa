#pragma once
// The demo's answers to the lobby list's creation dialogs: the player's saved lobby names
// (accepted, pending and rejected ones, one free place, coin prices; an added name comes back
// pending, a renamed one keeps its place), the role setups (one built in, one of the player's
// own; an added one is listed), the VIP purchase, and the creation itself, which seats the
// player as the owner of a new lobby of that name. Every member may be called from any thread.

#include "fakeserver/FakeGameServer.hpp"

#include <string>

namespace fakeserver {

struct DemoLobbyDialogsOptions {
    std::int64_t ownUserId = 42;
    std::string newLobbyId = "demo-new-lobby";
};

void ServeLobbyDialogs(FakeGameServer& server, DemoLobbyDialogsOptions options = {});

}  // namespace fakeserver
