#pragma once
// Helpers of the hub client tests: bounded waits on tasks, a thread-safe record of what the
// client's handlers saw, a log recorder, and a fixture with a fake server hub.

#include "engine/hub/HubConnection.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hubtest {

using namespace std::chrono_literals;
using engine::hub::HubConnection;
using engine::hub::HubConnectionBuilder;
using engine::hub::HubConnectionState;

// True once the task has ended; false if the time ran out first.
inline bool WaitFor(const engine::Task& task, std::chrono::milliseconds limit = 5s) {
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    task.ContinueWith([state](const engine::Task&) {
        std::lock_guard lock(state->first);
        state->second.notify_all();
    });
    std::unique_lock lock(state->first);
    return state->second.wait_for(lock, limit, [&] { return task.IsCompleted(); });
}

// Waits, then expects the task to have ended in that status.
inline void ExpectEnds(const engine::Task& task, engine::TaskStatus status, std::chrono::milliseconds limit = 5s) {
    ASSERT_TRUE(WaitFor(task, limit)) << "the task did not end in time";
    EXPECT_EQ(task.status(), status) << engine::hub::ErrorMessage(task);
}

// A condition over guarded data that a waiter can block on.
template <class T>
class Guarded {
public:
    template <class F>
    void Update(F&& f) {
        {
            std::lock_guard lock(_mutex);
            f(_value);
        }
        _changed.notify_all();
    }
    T Get() const {
        std::lock_guard lock(_mutex);
        return _value;
    }
    template <class P>
    bool WaitUntil(P&& predicate, std::chrono::milliseconds limit = 5s) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, limit, [&] { return predicate(_value); });
    }

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    T _value{};
};

// What the handlers received: "Target [arguments]" lines in order. A copyable handle: handlers
// hold the lines themselves, since a handler under way when its connection is destroyed still
// finishes on its own.
class Inbox {
public:
    engine::hub::MessageHandler For(const std::string& target) const {
        return [lines = _lines, target](const boost::json::array& arguments) {
            Append(*lines, target + " " + boost::json::serialize(arguments));
        };
    }
    void Add(std::string line) const { Append(*_lines, std::move(line)); }
    bool WaitForCount(std::size_t count, std::chrono::milliseconds limit = 5s) const {
        return _lines->WaitUntil([&](const std::vector<std::string>& lines) { return lines.size() >= count; }, limit);
    }
    std::vector<std::string> lines() const { return _lines->Get(); }

private:
    using Lines = Guarded<std::vector<std::string>>;
    static void Append(Lines& lines, std::string line) {
        lines.Update([&](std::vector<std::string>& l) { l.push_back(std::move(line)); });
    }
    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
};

// The closed reports: one entry per report, the error's message or none after a clean end.
class ClosedReports {
public:
    engine::hub::ClosedHandler Handler() const {
        return [reports = _reports](const std::exception_ptr& error) {
            reports->Update([&](std::vector<std::optional<std::string>>& r) {
                r.push_back(error ? std::optional<std::string>(engine::hub::ErrorMessage(error)) : std::nullopt);
            });
        };
    }
    bool WaitForCount(std::size_t count, std::chrono::milliseconds limit = 5s) const {
        return _reports->WaitUntil([&](const auto& r) { return r.size() >= count; }, limit);
    }
    std::vector<std::optional<std::string>> reports() const { return _reports->Get(); }

private:
    using Reports = Guarded<std::vector<std::optional<std::string>>>;
    std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
};

// Keeps every line logged by the client.
class LogRecorder final : public engine::logging::ILoggerProvider {
public:
    std::shared_ptr<engine::logging::ILogger> CreateLogger(const std::string&) override {
        return std::make_shared<Logger>(_lines);
    }
    void Dispose() override {}
    std::vector<std::string> lines() const { return _lines->Get(); }
    std::string all() const {
        std::string text;
        for (const auto& line : lines()) text += line + "\n";
        return text;
    }

private:
    using Lines = Guarded<std::vector<std::string>>;
    class Logger final : public engine::logging::ILogger {
    public:
        explicit Logger(std::shared_ptr<Lines> lines) : _lines(std::move(lines)) {}
        void Log(engine::logging::LogLevel level, const engine::logging::EventId&, const std::string& state,
                 const std::exception_ptr& exception, const engine::logging::Formatter& formatter) override {
            std::string line = std::to_string(static_cast<int>(level)) + " " + formatter(state, exception);
            _lines->Update([&](std::vector<std::string>& lines) { lines.push_back(std::move(line)); });
        }
        bool IsEnabled(engine::logging::LogLevel) override { return true; }
        std::shared_ptr<engine::IDisposable> BeginScope(const std::string&) override { return nullptr; }

    private:
        std::shared_ptr<Lines> _lines;
    };
    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
};

inline constexpr const char* kHub = "/signalr/main";

// A running fake server with one hub, and a builder aimed at it.
class HubFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.AddHub(kHub);
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
    }

    std::string HubUrl(const std::string& path = kHub) const { return server.baseUrl() + path; }

    HubConnectionBuilder Builder(const std::string& path = kHub) const {
        HubConnectionBuilder builder;
        builder.WithUrl(HubUrl(path))
            .WithHeader("Authorization", "Bearer secret-access-token")
            .WithHeader("UniqueId", "device-1234")
            .WithTransport(engine::hub::TransportType::WebSockets)
            .AddLoggerProvider(log);
        return builder;
    }

    // Builds, registers the closed recorder, starts, and waits until the server has the client.
    std::unique_ptr<HubConnection> Connect(HubConnectionBuilder builder, const std::string& path = kHub) {
        auto connection = builder.Build();
        connection->OnClosed(closed.Handler());
        auto started = connection->StartAsync();
        EXPECT_TRUE(WaitFor(started)) << "the start did not end";
        EXPECT_EQ(started.status(), engine::TaskStatus::RanToCompletion) << engine::hub::ErrorMessage(started);
        EXPECT_TRUE(server.WaitForHubClients(path, 1, 5s));
        return connection;
    }
    std::unique_ptr<HubConnection> Connect() { return Connect(Builder()); }

    fakeserver::FakeGameServer server;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    ClosedReports closed;
};

}  // namespace hubtest
