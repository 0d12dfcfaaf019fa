#include "engine/SmallBlockPool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

// Blocks of every size are aligned, do not overlap and keep what was written in them while
// others are made and freed; a freed block is given again to the next of its size class (in
// a pooled build), never to one of another class; large blocks pass through.
TEST(SmallBlockPool, BlocksAreDistinctAlignedAndReusedWithinTheirClass) {
    struct Held {
        unsigned char* at;
        std::size_t size;
    };
    std::vector<Held> held;
    for (std::size_t size : {1u, 15u, 16u, 17u, 100u, 200u, 511u, 512u, 513u, 4000u})
        for (int copy = 0; copy < 300; ++copy) {
            auto* at = static_cast<unsigned char*>(engine::pool::Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
            std::memset(at, static_cast<int>(size & 0xFF), size);
            held.push_back({at, size});
        }
    std::set<const unsigned char*> starts;
    for (const auto& h : held) starts.insert(h.at);
    EXPECT_EQ(starts.size(), held.size());
    // Neighbours in address order do not overlap.
    std::vector<Held> sorted = held;
    std::sort(sorted.begin(), sorted.end(), [](const Held& a, const Held& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i].at, sorted[i - 1].at + sorted[i - 1].size);
    for (const auto& h : held)
        for (std::size_t k = 0; k < h.size; ++k) ASSERT_EQ(h.at[k], static_cast<unsigned char>(h.size & 0xFF));

    if (engine::pool::Pooled()) {
        void* freed = held.front().at;  // 1 byte: the 16-byte class
        engine::pool::Free(freed, 1);
        void* other = engine::pool::Allocate(100);
        EXPECT_NE(other, freed) << "another class does not take it";
        EXPECT_EQ(engine::pool::Allocate(16), freed);
        engine::pool::Free(other, 100);
        held.front().at = static_cast<unsigned char*>(freed);
    }
    for (const auto& h : held) engine::pool::Free(h.at, h.size);
}

// A block made on one thread may be freed on another, which then reuses it.
TEST(SmallBlockPool, ABlockFreedOnAnotherThreadServesThatThread) {
    void* made = engine::pool::Allocate(48);
    void* again = nullptr;
    std::thread([&] {
        engine::pool::Free(made, 48);
        again = engine::pool::Allocate(48);
        engine::pool::Free(again, 48);
    }).join();
    if (engine::pool::Pooled()) {
        EXPECT_EQ(again, made);
    }
}

}  // namespace
