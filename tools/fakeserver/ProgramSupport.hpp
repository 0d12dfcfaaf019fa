#pragma once
// What the fake servers' programs share: reading a port argument and waiting for the signal
// that stops them.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <pthread.h>

namespace fakeserver {

// A port from 0 to 65535, written in decimal; none for anything else.
inline std::optional<std::uint16_t> ParsePort(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Blocks SIGINT and SIGTERM for this thread and every thread it starts afterwards, so that only
// WaitForStopSignal sees them: call it before the server's thread starts.
inline sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

inline void WaitForStopSignal(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
}

// Starts the server on the port, prints "listening on " and its address once it serves, and
// serves until SIGINT or SIGTERM; the program's exit code.
template <class Server, class AddressOf>
int ServeUntilStopped(Server& server, std::uint16_t port, const char* program, AddressOf addressOf) {
    const auto signals = BlockStopSignals();  // before the server's thread starts
    std::string error;
    if (!server.Start(port, &error)) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    std::printf("listening on %s\n", std::string(addressOf(server)).c_str());
    std::fflush(stdout);
    WaitForStopSignal(signals);
    server.Stop();
    return 0;
}

}  // namespace fakeserver
