#pragma once
// List helpers.

#include "Scripts/Core/Utilities/RandomSource.hpp"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mafia::Core::Extensions {

class ListExtentions {
public:
    ListExtentions() = delete;

    // Shuffles the list in place (Fisher-Yates) and returns it: for n from its count down to 2,
    // draws k from 0 to n - 1 and swaps the elements at k and n - 1, so that with a fair source
    // every order is equally likely. A list of zero or one element is returned untouched and
    // draws nothing. `List` is any container with size() and operator[] (std::vector,
    // std::array, std::deque ...). The one-argument form draws from SharedRandom::Current(); a
    // source that answers outside the range asked for is refused with std::out_of_range.
    template <class List>
    static List& Shuffle(List& list) {
        if (list.size() <= 1) return list;
        return Shuffle(list, Utilities::SharedRandom::Current());
    }

    template <class List>
    static List& Shuffle(List& list, Utilities::IRandomSource& random) {
        const std::size_t count = list.size();
        for (std::size_t n = count; n >= 2; --n) {
            const int k = random.Range(0, static_cast<int>(n));
            if (k < 0 || static_cast<std::size_t>(k) >= n)
                throw std::out_of_range("The random source drew a number outside the range asked for");
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[n - 1]);
        }
        return list;
    }

    // A new vector with `map` of every element of the list, in the list's order.
    template <class List, class Map>
    static auto Select(const List& list, Map&& map) {
        using Element = std::decay_t<std::invoke_result_t<Map&, decltype(*std::begin(list))>>;
        std::vector<Element> mapped;
        mapped.reserve(std::size(list));
        for (const auto& element : list) mapped.push_back(std::invoke(map, element));
        return mapped;
    }
};

}  // namespace Mafia::Core::Extensions
