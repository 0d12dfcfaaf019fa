#pragma once
// Fills an empty optional with a default value. clang 14 does not take emplace() for a nested
// record whose members have default values (it sees the record as not default-constructible
// inside its enclosing class), so tests fill such optionals through this.

#include <optional>

namespace testsupport {

template <class T>
T& Make(std::optional<T>& slot) {
    slot = T{};
    return *slot;
}

}  // namespace testsupport
