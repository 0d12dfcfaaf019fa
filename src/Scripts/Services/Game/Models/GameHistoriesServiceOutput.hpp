#pragma once
// One past game of the player, for the history list.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Game::Models {

struct GameHistoriesServiceOutput {
    std::int32_t coinReward = 0;
    Core::Time::DateTime endDate{};
    Domain::Enums::GameType gameType = Domain::Enums::GameType::Ranked;
    bool isModerator = false;
    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::int32_t score = 0;
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    // The player's role, in the field of the game's mode.
    std::optional<Domain::Enums::CommandoGameRole> commandoRole{};
    std::optional<Domain::Enums::InterrogatorGameRole> interrogatorRole{};
    std::optional<Domain::Enums::RolePlayingGameRole> customeRole{};
    std::string gameId{};  // what the mode's history operation takes
    std::optional<bool> traded{};
    std::optional<bool> nostradamusAsMafia{};

    friend bool operator==(const GameHistoriesServiceOutput&, const GameHistoriesServiceOutput&) = default;
};

}  // namespace Mafia::Services::Game::Models
