#pragma once
// Delayed work that belongs to one game state. Every new state (or night message) starts a new
// generation; a delayed clean-up remembers the generation that scheduled it and does nothing
// when a newer one has begun, so a delay never acts on a later state.

#include <cstdint>

namespace Mafia::Presentation::Main::Game::Table {

class StateGeneration {
public:
    using Stamp = std::uint64_t;
    // A new state arrives: everything scheduled before it is stale.
    Stamp Advance() { return ++_current; }
    Stamp current() const { return _current; }
    bool IsCurrent(Stamp stamp) const { return stamp == _current; }

private:
    Stamp _current = 0;
};

}  // namespace Mafia::Presentation::Main::Game::Table
