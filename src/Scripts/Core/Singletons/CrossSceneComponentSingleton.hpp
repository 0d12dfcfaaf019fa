#pragma once

#include "Scripts/Core/Singletons/ComponentSingleton.hpp"

namespace Mafia::Core::Singletons {

// A component singleton whose object the engine keeps across scene loads.
template <class T>
class CrossSceneComponentSingleton : public ComponentSingleton<T> {
protected:
    void SingletonAwake() override {
        ComponentSingleton<T>::SingletonAwake();
        this->engine().DontDestroyOnLoad(this->gameObject());
    }
};

}  // namespace Mafia::Core::Singletons
