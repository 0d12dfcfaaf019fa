#pragma once
// Which seat containers and which of their seats a table of n players uses. The containers are
// layout files made from one seat template; the table of sizes is data per mode (the
// RolePlaying table has layouts for 6 to 16 players, a fixed table one entry).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

struct SeatLayout {
    std::size_t playerCount = 0;
    std::size_t container = 0;       // index into the mode's container list
    std::vector<std::size_t> seats;  // the container's seats in use, in seat order
};

class SeatLayoutTable {
public:
    explicit SeatLayoutTable(std::vector<SeatLayout> layouts) : _layouts(std::move(layouts)) {}
    // The layout for n players, or none when the table has no layout of that size.
    const SeatLayout* For(std::size_t playerCount) const {
        for (const auto& l : _layouts)
            if (l.playerCount == playerCount) return &l;
        return nullptr;
    }
    const std::vector<SeatLayout>& layouts() const { return _layouts; }

    // Seats 0..count-1 except the listed ones.
    static std::vector<std::size_t> Seats(std::size_t count, std::vector<std::size_t> skipped = {}) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < count; ++i) {
            bool skip = false;
            for (auto s : skipped) skip = skip || s == i;
            if (!skip) out.push_back(i);
        }
        return out;
    }

private:
    std::vector<SeatLayout> _layouts;
};

}  // namespace Mafia::Presentation::Main::Game::Table
