#pragma once

#include <memory>

namespace Mafia::Core::Singletons {

// One plain instance of T for the life of the process, made on first access.
// Main thread only; it takes no lock.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Mafia::Core::Singletons
