#pragma once
// A component found in the engine's scenes by type and remembered while it lives: once it is
// destroyed (or being destroyed, as with its scene on a reload) the next Get finds it anew.

#include "engine/Engine.hpp"
#include "engine/Ref.hpp"

namespace engine {

template <class T>
class FoundObject {
public:
    // The remembered component, or the first of its type (inactive ones included); null when
    // there is none.
    T* Get(const Engine& engine) {
        if (auto* target = _ref.Get(); target && !target->IsDestroying()) return target;
        auto* found = engine.FindObjectOfType<T>(true);
        _ref = found ? MakeRef(*found) : Ref<T>();
        return found;
    }
    void Reset() { _ref.Reset(); }

private:
    Ref<T> _ref;
};

}  // namespace engine
