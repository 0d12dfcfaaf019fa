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

// A server text of any length costs the log its entry limit at most, and the whole log stays
// within its byte capacity however many such texts arrive.
TEST(EngineLogTest, LongEntriesAreCutWithTheirLengthAndTheBytesStayBounded) {
    engine::EngineLog log;
    const std::string megabyte(1024 * 1024, 'x');
    for (int i = 0; i < 400; ++i) log.Info("SSE Received: GameUpdated params: " + megabyte);
    EXPECT_LT(log.Bytes(), 8u * 1024 * 1024);
    EXPECT_LE(log.Bytes(), engine::EngineLog::kDefaultByteCapacity);
    const auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    const auto& last = entries.back().text;
    EXPECT_LE(last.size(), engine::EngineLog::kDefaultEntryLimit);
    EXPECT_EQ(last.rfind("SSE Received: GameUpdated params: xxx", 0), 0u);
    EXPECT_NE(last.find("[cut: " + std::to_string(megabyte.size() + 34) + " bytes]"), std::string::npos) << last.substr(last.size() - 40);

    // A cut never splits a character: a Persian text stays valid UTF-8.
    log.set_entryLimit(101);
    std::string persian;
    for (int i = 0; i < 200; ++i) persian += "\xd8\xa8";  // "ب", two bytes each
    log.Info(persian);
    const auto cut = log.Entries().back().text;
    const auto body = cut.substr(0, cut.find("..."));
    EXPECT_EQ(body.size() % 2, 0u);
    EXPECT_LE(cut.size(), 101u);

    // Short entries are kept whole; Clear gives the bytes back.
    log.Info("short");
    EXPECT_EQ(log.Entries().back().text, "short");
    log.Clear();
    EXPECT_EQ(log.Bytes(), 0u);
}

}  // namespace
