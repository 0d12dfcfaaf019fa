#pragma once
// A lookup table over editor-supplied values: the subclass supplies `values`, each entry gives
// its own key through IValue::id. A lookup finds the first entry with the key and remembers
// the answer, a miss included: once a key has been asked for, later changes of `values` do
// not change what it gives.

#include "Scripts/DataAccess/IValue.hpp"

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Mafia::DataAccess {

template <class TKey, class TValue>
requires std::is_base_of_v<IValue<TKey>, TValue>
class PersistentDictionary {
public:
    virtual ~PersistentDictionary() = default;

    virtual const std::vector<std::shared_ptr<TValue>>& values() const = 0;

    // The entry of the key, or null.
    std::shared_ptr<TValue> operator[](const TKey& id) { return Get(id); }
    std::shared_ptr<TValue> Get(const TKey& id) {
        if (const auto it = _cache.find(id); it != _cache.end()) return it->second;
        std::shared_ptr<TValue> found;
        for (const auto& value : values()) {
            if (value && value->id() == id) {
                found = value;
                break;
            }
        }
        _cache.emplace(id, found);
        return found;
    }

private:
    std::map<TKey, std::shared_ptr<TValue>> _cache;
};

}  // namespace Mafia::DataAccess
