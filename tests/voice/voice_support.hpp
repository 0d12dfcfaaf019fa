#pragma once
// Helpers of the voice tests: a steppable engine that gives the UDP traffic real time between
// frames, a fake voice server, and a journal of a networking client's events.

#include "engine/TestEngine.hpp"
#include "engine/net/NetworkClient.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace voicetest {

using namespace std::chrono_literals;

// Steps frames of 1/60 s until the condition holds, sleeping a little between frames so that
// packets on the loopback arrive; false after `frames` frames.
inline bool StepUntil(enginetest::TestEngine& t, const std::function<bool()>& condition, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        t.Step();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// Steps this many frames with the same pauses.
inline void StepFor(enginetest::TestEngine& t, int frames) {
    StepUntil(t, [] { return false; }, frames);
}

// The client's events in order: "starting", "connected", "disconnected", "stopped", "error: ...".
struct ClientJournal {
    explicit ClientJournal(engine::net::NetworkClient& client) {
        client.starting.Subscribe([this] { entries.push_back("starting"); });
        client.connected.Subscribe([this] { entries.push_back("connected"); });
        client.disconnected.Subscribe([this] { entries.push_back("disconnected"); });
        client.stopped.Subscribe([this] { entries.push_back("stopped"); });
        client.error.Subscribe([this](const std::string& message) { entries.push_back("error: " + message); });
    }
    bool Has(const std::string& entry) const {
        for (const auto& e : entries)
            if (e == entry || (entry == "error" && e.rfind("error: ", 0) == 0)) return true;
        return false;
    }
    std::size_t Count(const std::string& entry) const {
        std::size_t n = 0;
        for (const auto& e : entries) n += e == entry ? 1 : 0;
        return n;
    }
    std::vector<std::string> entries;
};

// A fake voice server started on an ephemeral port for the test.
class VoiceServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
    }
    fakeserver::FakeVoiceServer server;
    enginetest::TestEngine t;
};

}  // namespace voicetest
