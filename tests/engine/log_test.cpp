#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EngineLogTest, KeepsOnlyTheNewestEntriesUpToItsCapacity) {
    engine::EngineLog log;
    EXPECT_EQ(log.capacity(), engine::EngineLog::kDefaultCapacity);
    log.set_capacity(3);
    for (int i = 0; i < 5; ++i) log.Write(i % 2 ? engine::LogLevel::Error : engine::LogLevel::Plain, "entry " + std::to_string(i));

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().text, "entry 2");
    EXPECT_EQ(entries.back().text, "entry 4");
    EXPECT_FALSE(log.Contains("entry 1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    // Lowering the capacity drops the oldest at once; zero still keeps the newest one.
    log.set_capacity(0);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Entries().front().text, "entry 4");
}

}  // namespace
