// The list shuffle and the shared random source it draws from.

#include "Scripts/Core/Extensions/ListExtentions.hpp"
#include "Scripts/Core/Utilities/RandomSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mafia::Core::Extensions::ListExtentions;
using Mafia::Core::Utilities::IRandomSource;
using Mafia::Core::Utilities::ScopedRandomSource;
using Mafia::Core::Utilities::SeededRandomSource;
using Mafia::Core::Utilities::SharedRandom;

// Hands out the numbers it was given and notes every range asked for.
class ScriptedSource final : public IRandomSource {
public:
    explicit ScriptedSource(std::vector<int> numbers) : _numbers(std::move(numbers)) {}
    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        return _numbers.at(_next++);
    }
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> _numbers;
    std::size_t _next = 0;
};

std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(Shuffle, DrawsFromTheShrinkingRangeAndSwapsIntoTheLastPlace) {
    ScriptedSource source({0, 2, 1, 0});
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    std::vector<std::string>& result = ListExtentions::Shuffle(list, source);

    EXPECT_EQ(&result, &list);  // in place, the same list back
    const std::vector<std::pair<int, int>> expectedRanges{{0, 5}, {0, 4}, {0, 3}, {0, 2}};
    EXPECT_EQ(source.ranges, expectedRanges);
    // swap(0,4): e b c d a; swap(2,3): e b d c a; swap(1,2): e d b c a; swap(0,1): d e b c a
    EXPECT_EQ(list, (std::vector<std::string>{"d", "e", "b", "c", "a"}));
}

TEST(Shuffle, ListsOfNoneOrOneAreLeftAloneWithoutADraw) {
    ScriptedSource source({});
    ScopedRandomSource use(source);
    std::vector<int> empty;
    std::vector<int> one{7};
    EXPECT_TRUE(ListExtentions::Shuffle(empty).empty());
    EXPECT_EQ(ListExtentions::Shuffle(one), std::vector<int>{7});
    EXPECT_TRUE(source.ranges.empty());
}

TEST(Shuffle, ASeededSourceGivesTheSameOrderEveryTime) {
    std::vector<int> first = Iota(20);
    std::vector<int> second = Iota(20);
    SeededRandomSource a(1234);
    SeededRandomSource b(1234);
    ListExtentions::Shuffle(first, a);
    ListExtentions::Shuffle(second, b);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Iota(20));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(20));  // a permutation: nothing lost or doubled

    // The one-argument form draws from the shared source, here the seeded one.
    std::vector<int> shared = Iota(20);
    SeededRandomSource c(1234);
    {
        ScopedRandomSource use(c);
        ListExtentions::Shuffle(shared);
    }
    EXPECT_EQ(shared, first);
    EXPECT_NE(&SharedRandom::Current(), &c);  // restored at the end of the scope
}

TEST(Shuffle, EveryOrderOfThreeComesOutAboutEquallyOften) {
    SeededRandomSource source(99);
    std::array<int, 6> counts{};
    constexpr int Rounds = 6000;
    for (int i = 0; i < Rounds; ++i) {
        std::array<int, 3> list{0, 1, 2};
        ListExtentions::Shuffle(list, source);
        const int index = list[0] * 2 + (list[1] > list[2] ? 1 : 0);  // 0..5, one per order
        ++counts[static_cast<std::size_t>(index)];
    }
    for (int count : counts) EXPECT_NEAR(count, Rounds / 6, 120);
}

TEST(SeededRandomSource, StaysInsideTheRangeAskedFor) {
    SeededRandomSource source(7);
    for (int i = 0; i < 1000; ++i) {
        const int n = source.Range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
    }
    EXPECT_EQ(source.Range(5, 5), 5);  // an empty range gives its start
    const int wide = source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Shuffle, ASourceThatDrawsOutsideTheRangeIsRefused) {
    ScriptedSource source({5});
    std::vector<int> list{1, 2, 3};
    EXPECT_THROW(ListExtentions::Shuffle(list, source), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

}  // namespace
