#pragma once

#include "engine/Engine.hpp"
#include "engine/Object.hpp"

namespace Mafia::Core::Singletons {

// The first component of T that awakes registers itself; a later one destroys itself and
// leaves the registered one in place. Once the registered one's object is gone, Instance()
// is null. Subclasses hook SingletonAwake instead of Awake.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    virtual void SingletonAwake() {}

    void Awake() final {
        if (_instance.IsAlive() && _instance.Get() != this) {
            engine().Destroy(*this);
            return;
        }
        _instance = engine::MakeRef(static_cast<T&>(*this));
        SingletonAwake();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Mafia::Core::Singletons
