#pragma once
// The application's shared random generator, and a way for tests to put their own in its place:
//
//   SeededRandomSource seeded(42);
//   ScopedRandomSource use(seeded);        // SharedRandom::Current() is `seeded` until the scope ends
//
// Main thread only. The default source is seeded from the system's entropy once per run.

#include <cstdint>
#include <memory>

namespace Mafia::Core::Utilities {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A number drawn uniformly from minInclusive to maxExclusive - 1; minInclusive when the range
    // is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A 64-bit Mersenne twister with unbiased range draws: the same seed gives the same numbers on
// every machine and standard library.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    ~SeededRandomSource() override;
    SeededRandomSource(const SeededRandomSource&) = delete;
    SeededRandomSource& operator=(const SeededRandomSource&) = delete;

    int Range(int minInclusive, int maxExclusive) override;

private:
    struct State;  // kept out of the header so that <random> stays in the .cpp
    std::unique_ptr<State> _state;
};

class SharedRandom {
public:
    SharedRandom() = delete;
    // The source in use.
    static IRandomSource& Current();
    // Puts `source` in use (nullptr: the default one) and returns the one it replaces (nullptr
    // for the default). The caller keeps `source` alive while it is in use.
    static IRandomSource* Replace(IRandomSource* source);
};

// Puts a source in use for the life of this object, then restores the previous one.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(IRandomSource& source) : _previous(SharedRandom::Replace(&source)) {}
    ~ScopedRandomSource() { SharedRandom::Replace(_previous); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    IRandomSource* _previous;
};

}  // namespace Mafia::Core::Utilities
