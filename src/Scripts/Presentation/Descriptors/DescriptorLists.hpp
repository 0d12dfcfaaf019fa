#pragma once
// Lookups over the entry lists of the descriptor records.

#include <cstddef>
#include <set>
#include <string>
#include <type_traits>

namespace Mafia::Presentation::Descriptors::DescriptorLists {

// The one entry of `list` that `matches`, and how many matched; null unless exactly one did.
template <class List, class Match>
const typename List::value_type* FindSingle(const List& list, Match matches, std::size_t* count = nullptr) {
    const typename List::value_type* found = nullptr;
    std::size_t n = 0;
    for (const auto& entry : list) {
        if (!matches(entry)) continue;
        if (n++ == 0) found = &entry;
    }
    if (count != nullptr) *count = n;
    return n == 1 ? found : nullptr;
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K> || std::is_integral_v<K>)
        return std::to_string(static_cast<long long>(key));
    else
        return "'" + std::string(key) + "'";
}

// "" when no two entries share a key, else what is wrong, naming the list and the key.
template <class List, class Key>
std::string CheckUnique(const List& list, Key key, const char* listName) {
    using K = std::remove_cvref_t<decltype(key(*list.begin()))>;
    std::set<K> seen;
    for (const auto& entry : list) {
        const K k = key(entry);
        if (!seen.insert(k).second) return std::string("the list '") + listName + "' holds " + KeyText(k) + " twice";
    }
    return {};
}

}  // namespace Mafia::Presentation::Descriptors::DescriptorLists
