// What a connection owes its callers: records written one at a time in order, and everything
// still pending taken out at once (the write under way included) when the connection ends.

#include "engine/hub/HubOutbox.hpp"

#include <boost/json/value.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::TaskCompletionSource;
using engine::hub::detail::Outbox;

// Drives the outbox of a hub connection directly, with the test in the writer's role. Records
// leave through TakeNext in the order they were pushed, and each write has to be closed with
// Written before TakeNext gives out another. Invocations wait apart from the records, under an id,
// until TakeInvocation or TakeAll hands them over. The outbox returns completion sources and the
// caller settles them, which is why the tests call SetResult and SetException themselves.
TEST(HubOutboxTest, RecordsAreWrittenOneAtATimeInTheirOrder) {
    Outbox outbox;
    TaskCompletionSource sent;
    outbox.Push("a");
    outbox.Push("b", sent);
    EXPECT_EQ(outbox.TakeNext(), "a");
    EXPECT_EQ(outbox.TakeNext(), std::nullopt) << "one write at a time";
    // Written ends the write of "a" and so lets the next TakeNext succeed; it has no source to
    // return because "a" was pushed without one.
    EXPECT_FALSE(outbox.Written().has_value()) << "a record without a send task";
    EXPECT_EQ(outbox.TakeNext(), "b");
    auto written = outbox.Written();
    ASSERT_TRUE(written.has_value());
    written->SetResult();
    EXPECT_EQ(sent.task().status(), engine::TaskStatus::RanToCompletion) << "the send's own task";
    EXPECT_EQ(outbox.TakeNext(), std::nullopt);
}

TEST(HubOutboxTest, EverythingPendingIsTakenOutOnceWithItsReason) {
    Outbox outbox;
    TaskCompletionSource inFlight, queued, invoked;
    const auto id = outbox.AddInvocation(invoked, std::make_shared<boost::json::value>());
    outbox.Push("being written", inFlight);
    outbox.Push("waiting", queued);
    // Pushed without a source, so nobody waits for it: TakeAll drops it, and the count below is
    // three although four things are pending.
    outbox.Push("ping");
    ASSERT_EQ(outbox.TakeNext(), "being written");

    const auto unsent = std::make_exception_ptr(std::runtime_error("unsent"));
    const auto cancelled = std::make_exception_ptr(std::runtime_error("cancelled"));
    auto owed = outbox.TakeAll(unsent, cancelled);
    ASSERT_EQ(owed.size(), 3u) << "the write under way, the queued send and the invocation";
    const auto reason = [](const Outbox::Owed& o) {
        try {
            std::rethrow_exception(o.error);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
    EXPECT_EQ(reason(owed[0]), "unsent");
    EXPECT_EQ(reason(owed[1]), "unsent");
    EXPECT_EQ(reason(owed[2]), "cancelled");
    // The sources handed back share their tasks with the test's own variables, so faulting them
    // here is what the loop below sees.
    for (auto& o : owed) o.source.SetException(o.error);
    for (const auto* source : {&inFlight, &queued, &invoked})
        EXPECT_EQ(source->task().status(), engine::TaskStatus::Faulted);

    // TakeAll also forgets the write under way and the invocation ids, so a late completion or a
    // second TakeAll finds nothing that could be settled twice.
    EXPECT_FALSE(outbox.writing());
    EXPECT_EQ(outbox.TakeNext(), std::nullopt) << "nothing left to write";
    EXPECT_FALSE(outbox.TakeInvocation(id).has_value()) << "nor to complete";
    EXPECT_TRUE(outbox.TakeAll(unsent, cancelled).empty());
}

TEST(HubOutboxTest, AnInvocationIsCompletedOnceByItsId) {
    Outbox outbox;
    const auto first = outbox.AddInvocation(TaskCompletionSource{}, std::make_shared<boost::json::value>());
    const auto second = outbox.AddInvocation(TaskCompletionSource{}, std::make_shared<boost::json::value>());
    EXPECT_NE(first, second);
    EXPECT_FALSE(outbox.TakeInvocation("no such id").has_value());
    // The later invocation is taken first: results may arrive in any order, and taking one leaves
    // the other in place.
    EXPECT_TRUE(outbox.TakeInvocation(second).has_value());
    EXPECT_FALSE(outbox.TakeInvocation(second).has_value());
    EXPECT_TRUE(outbox.TakeInvocation(first).has_value());
}

}  // namespace
