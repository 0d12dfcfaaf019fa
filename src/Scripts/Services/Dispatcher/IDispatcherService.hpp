#pragma once
// Hands work from any thread to the main thread.

#include <functional>
#include <type_traits>
#include <utility>

namespace Mafia::Services::Dispatcher {

class IDispatcherService {
public:
    virtual ~IDispatcherService() = default;

    // Runs the callback on the main thread and returns after it has run. On the main thread
    // it runs at once, and its failure reaches the caller; off it, a failure is logged on
    // the main thread and the caller returns normally.
    virtual void Send(std::function<void()> callback) = 0;
    // Queues the callback for the main thread's next drain and returns at once.
    virtual void Post(std::function<void()> callback) = 0;

    // The forms with arguments and results. Arguments are copied when Send is called; a
    // result form returns the function's value, or the type's default value (0, false,
    // empty) when the function failed off the main thread.
    template <class F, class T0>
        requires std::is_invocable_v<F, T0>
    std::invoke_result_t<F, T0> Send(F callback, T0 value) {
        using R = std::invoke_result_t<F, T0>;
        if constexpr (std::is_void_v<R>) {
            Send(std::function<void()>([&callback, &value] { callback(value); }));
        } else {
            R result{};
            Send(std::function<void()>([&callback, &value, &result] { result = callback(value); }));
            return result;
        }
    }

    template <class F, class T0, class T1>
        requires std::is_invocable_v<F, T0, T1>
    std::invoke_result_t<F, T0, T1> Send(F callback, T0 first, T1 second) {
        using R = std::invoke_result_t<F, T0, T1>;
        if constexpr (std::is_void_v<R>) {
            Send(std::function<void()>([&callback, &first, &second] { callback(first, second); }));
        } else {
            R result{};
            Send(std::function<void()>([&callback, &first, &second, &result] { result = callback(first, second); }));
            return result;
        }
    }
};

}  // namespace Mafia::Services::Dispatcher
