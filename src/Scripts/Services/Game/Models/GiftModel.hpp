#pragma once
// A gift on sale in a game, as the game tables of all three modes keep it. It carries one
// price: coins when requiredCoins has a value, otherwise gems.

#include <cstdint>
#include <optional>

namespace Mafia::Services::Game::Models {

struct GiftModel {
    std::int32_t id = 0;  // selects the picture; the id the send-gift call carries
    std::optional<std::int32_t> requiredCoins{};
    std::optional<std::int32_t> requiredGems{};
};

}  // namespace Mafia::Services::Game::Models
