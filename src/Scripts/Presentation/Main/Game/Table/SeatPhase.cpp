/*
 * Works out the seat order of the turn animation by walking the ring of numbers once from the
 * starter and keeping those that hold a seat.
 */
#include "Scripts/Presentation/Main/Game/Table/SeatPhase.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game::Table {

std::vector<std::int32_t> TurnOrder(std::int32_t starterNumber, std::int32_t direction, std::int32_t ringSize,
                                    const std::vector<std::int32_t>& seatedNumbers) {
    const auto seated = [&](std::int32_t n) {
        return std::find(seatedNumbers.begin(), seatedNumbers.end(), n) != seatedNumbers.end();
    };
    std::vector<std::int32_t> order;
    if (ringSize < 1 || starterNumber < 1 || starterNumber > ringSize || !seated(starterNumber)) return order;
    const std::int32_t step = direction != 0 ? -1 : 1;
    for (std::int32_t k = 0; k < ringSize; ++k) {
        // The second modulo lifts a negative remainder back into the ring: size 10, starter 2,
        // step -1, k 3 gives -2, then 8, so number 9.
        const std::int32_t n = ((starterNumber - 1 + step * k) % ringSize + ringSize) % ringSize + 1;
        if (seated(n)) order.push_back(n);
    }
    return order;
}

}  // namespace Mafia::Presentation::Main::Game::Table
