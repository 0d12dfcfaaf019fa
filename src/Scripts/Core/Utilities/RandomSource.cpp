/*
 * Draws evenly spread integers from a 64-bit Mersenne Twister and hands out one shared source for
 * the program. Callers get the default source, seeded from the system's entropy, unless a
 * replacement is set.
 */
#include "Scripts/Core/Utilities/RandomSource.hpp"

#include <limits>
#include <random>

namespace Mafia::Core::Utilities {

struct SeededRandomSource::State {
    std::mt19937_64 engine;
};

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : _state(std::make_unique<State>()) {
    _state->engine.seed(seed);
}

// Defined here because State is complete only in this file.
SeededRandomSource::~SeededRandomSource() = default;

int SeededRandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range also must not reach the modulo below with a zero span.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely: draws at or above the largest multiple of the
    // span are drawn again.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    // For a span of 6, only the top four 64-bit values are redrawn.
    std::uint64_t draw = _state->engine();
    while (draw >= limit) draw = _state->engine();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

namespace {

IRandomSource& DefaultSource() {
    static SeededRandomSource source([] {
        std::random_device entropy;
        return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    }());
    return source;
}

IRandomSource* g_replacement = nullptr;

}  // namespace

IRandomSource& SharedRandom::Current() { return g_replacement != nullptr ? *g_replacement : DefaultSource(); }

// Returns the earlier replacement, or null for the default; passing that back restores it. The
// source is not owned and must outlive its use.
IRandomSource* SharedRandom::Replace(IRandomSource* source) {
    IRandomSource* previous = g_replacement;
    g_replacement = source;
    return previous;
}

}  // namespace Mafia::Core::Utilities
