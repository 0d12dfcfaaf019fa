#pragma once

namespace Mafia::DataAccess {

// An entry of a PersistentDictionary: it knows its own key.
template <class TKey>
class IValue {
public:
    virtual ~IValue() = default;
    virtual TKey id() const = 0;
};

}  // namespace Mafia::DataAccess
