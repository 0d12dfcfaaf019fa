#pragma once
// Helpers of the network tests: drive an HttpClient without a frame loop, and a port on
// which nothing listens.

#include "engine/net/HttpClient.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using engine::net::HttpClient;
using engine::net::WebRequest;
using engine::net::WebRequestResult;
using namespace std::chrono_literals;

// Polls as a frame loop would until the condition holds; false if the time ran out.
template <class Condition>
bool PollUntil(HttpClient& client, Condition condition, std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        client.Poll();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.WaitForActivity(10);
    }
}

inline bool PollUntilDone(HttpClient& client, const std::vector<std::shared_ptr<WebRequest>>& requests,
                          std::chrono::milliseconds limit = 5s) {
    return PollUntil(
        client, [&] { return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); }); },
        limit);
}

// Sends one request and polls until it is done.
inline std::shared_ptr<WebRequest> Fetch(HttpClient& client, std::shared_ptr<WebRequest> request,
                                         std::chrono::milliseconds limit = 5s) {
    EXPECT_TRUE(client.Send(request));
    EXPECT_TRUE(PollUntilDone(client, {request}, limit)) << request->url();
    return request;
}

// A port of 127.0.0.1 that is bound but not listening: connecting is refused, and no other
// process can take the port while this lives. With SOCK_DGRAM: a UDP port that takes what is
// sent to it and never answers.
class RefusingPort {
public:
    explicit RefusingPort(int type = SOCK_STREAM) {
        _fd = ::socket(AF_INET, type, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot bind a local port";
            return;
        }
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (_fd >= 0) ::close(_fd);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::uint16_t port() const { return _port; }

private:
    int _fd = -1;
    std::uint16_t _port = 0;
};

// A running fake server and a client of it.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
    }
    std::string Url(const std::string& pathAndQuery) const { return server.baseUrl() + pathAndQuery; }

    fakeserver::FakeGameServer server;
    HttpClient client;
};

}  // namespace nettest
