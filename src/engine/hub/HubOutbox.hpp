#pragma once
// What a hub connection still owes its callers: the records waiting to be written (with the
// task of a send, which ends once its record is written), the one being written, and the
// invocations waiting for the server's completion. Used on the I/O thread only.

#include "engine/Task.hpp"

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::hub::detail {

class Outbox {
public:
    struct Invocation {
        TaskCompletionSource source;
        std::shared_ptr<boost::json::value> result;  // set from the completion before the task ends
    };
    // A task left to end, with its error (null: it ran to completion).
    struct Owed {
        TaskCompletionSource source;
        std::exception_ptr error;
    };

    // Queues a record; `sent` ends when it was written.
    void Push(std::string record, std::optional<TaskCompletionSource> sent = std::nullopt) {
        _queue.push_back({std::move(record), std::move(sent)});
    }
    // The next record to write, which becomes the one being written; none while one is being
    // written or when nothing waits.
    std::optional<std::string> TakeNext() {
        if (_writing || _queue.empty()) return std::nullopt;
        Record next = std::move(_queue.front());
        _queue.pop_front();
        _inFlight = std::move(next.sent);
        _writing = true;
        return std::move(next.record);
    }
    // The write under way ended: the task of its send, if it had one.
    std::optional<TaskCompletionSource> Written() {
        _writing = false;
        return std::exchange(_inFlight, std::nullopt);
    }
    bool writing() const { return _writing; }

    // Registers an invocation; returns its id.
    std::string AddInvocation(TaskCompletionSource source, std::shared_ptr<boost::json::value> result) {
        std::string id = std::to_string(_nextInvocationId++);
        _invocations.emplace(id, Invocation{std::move(source), std::move(result)});
        return id;
    }
    std::optional<Invocation> TakeInvocation(const std::string& id) {
        auto it = _invocations.find(id);
        if (it == _invocations.end()) return std::nullopt;
        Invocation out = std::move(it->second);
        _invocations.erase(it);
        return out;
    }

    // Everything pending, taken out before anyone is told (a continuation may come back to the
    // connection): the sends (the one being written first) with `unsent`, then the invocations
    // with `cancelled`. The outbox is empty afterwards.
    std::vector<Owed> TakeAll(const std::exception_ptr& unsent, const std::exception_ptr& cancelled) {
        std::vector<Owed> out;
        if (auto sent = Written()) out.push_back({std::move(*sent), unsent});
        for (auto& record : _queue)
            if (record.sent) out.push_back({std::move(*record.sent), unsent});
        _queue.clear();
        for (auto& [id, call] : _invocations) out.push_back({std::move(call.source), cancelled});
        _invocations.clear();
        return out;
    }

private:
    struct Record {
        std::string record;
        std::optional<TaskCompletionSource> sent;
    };
    std::deque<Record> _queue;
    std::optional<TaskCompletionSource> _inFlight;  // of the write under way
    bool _writing = false;
    std::map<std::string, Invocation> _invocations;
    std::uint64_t _nextInvocationId = 0;
};

}  // namespace engine::hub::detail
