#pragma once
// Weak references to scene objects and components: they know whether their target
// is still alive. A destroyed dialog leaves no dangling pointer in a job or a handler.

#include <memory>

namespace engine {

// Every GameObject and Component owns one, made when first asked for; it ends when the object is
// really destroyed.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target, const LifeToken& life) : _target(target), _life(life) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other._target), _life(other._life) {}

    bool IsAlive() const { return _target != nullptr && !_life.expired(); }
    T* Get() const { return IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { *this = Ref(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target; }

private:
    template <class U>
    friend class Ref;
    T* _target = nullptr;
    std::weak_ptr<const bool> _life;
};

}  // namespace engine
