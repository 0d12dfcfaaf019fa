#pragma once

#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/Object.hpp"

namespace Mafia::Core::Singletons {

// The component of T, made on first access on a new object "_<short name of T>" that the
// engine keeps across scene loads. Once that object has been destroyed (the application is
// shutting down) no new one is made and Instance() returns null.
template <class T>
class CreatingComponentSingleton : public engine::Component {
public:
    static T* Instance() {
        if (auto* live = _instance.Get()) return live;
        if (_applicationIsQuitting) return nullptr;
        auto* engine = engine::Engine::current();
        if (!engine) return nullptr;
        auto& object = engine->scene().CreateObject("_" + engine::ShortTypeName(typeid(T)));
        engine->DontDestroyOnLoad(object);
        T& component = object.AddComponent<T>();
        _instance = engine::MakeRef(component);
        return &component;
    }

protected:
    void OnDestroy() override { _applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
};

}  // namespace Mafia::Core::Singletons
