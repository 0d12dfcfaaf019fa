/*
 * Checks how an event keeps and calls its subscriptions: by token, by scope and for one call only.
 * Most of the cases change the subscriptions from inside a running handler, where removals count
 * at once and additions wait for the next dispatch.
 */
#include "engine/Event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;

TEST(Event, DuplicatesAreSeparateSubscriptionsRemovedByToken) {
    Event<int> e;
    std::vector<int> seen;
    auto handler = [&](int v) { seen.push_back(v); };
    auto first = e.Subscribe(handler);
    auto second = e.Subscribe(handler);
    EXPECT_NE(first, second);
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));

    EXPECT_TRUE(e.Unsubscribe(first));
    EXPECT_FALSE(e.Unsubscribe(first));
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));

    e.UnsubscribeAll();
    e.Invoke(3);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(e.empty());
}

TEST(Event, SubscriptionChangesDuringDispatchApplyFromTheNextDispatchOrAtOnceForRemovals) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in only when b
    // subscribes; by the first Invoke it holds the real token.
    engine::SubscriptionToken b;
    e.Subscribe([&] {
        calls.push_back("a");
        e.Unsubscribe(b);                                  // b is not called in this dispatch
        e.Subscribe([&] { calls.push_back("late"); });     // nor is this one
    });
    b = e.Subscribe([&] { calls.push_back("b"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    e.Invoke();
    // The "late" added by the first dispatch runs now. This dispatch adds another one, which again
    // has to wait, so "late" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(Event, HandlerMayRemoveItselfAndClearTheEventWhileDispatching) {
    Event<> e;
    int calls = 0;
    engine::SubscriptionToken self;
    self = e.Subscribe([&] {
        ++calls;
        e.Unsubscribe(self);
    });
    e.Subscribe([&] {
        ++calls;
        e.UnsubscribeAll();
    });
    e.Subscribe([&] { ++calls; });
    e.Invoke();
    // The first handler removes itself, and the second clears the event before the third has its
    // turn: two calls, and none in the next dispatch.
    EXPECT_EQ(calls, 2);
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ScopedSubscriptionEndsWithEitherSide) {
    int calls = 0;
    Event<> e;
    {
        auto scoped = e.SubscribeScoped([&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);

    engine::ScopedSubscription outlives;
    {
        Event<> shortLived;
        // The guard now outlives its event, so Reset has to cope with an event that no longer
        // exists.
        outlives = shortLived.SubscribeScoped([&] { ++calls; });
    }
    outlives.Reset();  // the event is gone: nothing to do, nothing to crash
    EXPECT_EQ(calls, 1);
}

TEST(Event, AOneShotSubscriptionHearsOneCallEvenWhenItRaisesTheEventAgain) {
    Event<int> e;
    std::vector<int> heard;
    auto once = e.SubscribeOnce([&](int value) {
        heard.push_back(value);
        e.Invoke(value + 1);  // re-entrant: the one-shot is already gone
    });
    auto always = e.SubscribeScoped([&](int value) { heard.push_back(100 + value); });
    e.Invoke(1);
    e.Invoke(5);
    // The re-entrant call reached only the other listener, before the outer dispatch did.
    EXPECT_EQ(heard, (std::vector<int>{1, 102, 101, 105}));
    EXPECT_EQ(e.count(), 1u);
    EXPECT_FALSE(once.active());
    EXPECT_TRUE(always.active());
    once.Reset();  // already gone: nothing happens

    // The guard removes it unrun.
    int calls = 0;
    {
        // The guard leaves its block before any Invoke, so the handler is removed without having
        // been called.
        auto unrun = e.SubscribeOnce([&](int) { ++calls; });
    }
    e.Invoke(0);
    EXPECT_EQ(calls, 0);
}
