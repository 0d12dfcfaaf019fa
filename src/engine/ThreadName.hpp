#pragma once
// Names the calling thread as the system's tools show it (top, /proc/<pid>/task/*/comm, a
// debugger): at most 15 bytes are kept. Threads a thread starts inherit its name until they
// name themselves. Inline, so the fake servers, which do not link the engine, name theirs too.

#include <pthread.h>

#include <string>
#include <string_view>

namespace engine {

inline void NameThisThread(std::string_view name) {
    constexpr std::size_t kLongest = 15;  // the kernel keeps 16 bytes with the terminating zero
    const std::string kept(name.substr(0, kLongest));
    pthread_setname_np(pthread_self(), kept.c_str());
}

}  // namespace engine
