#pragma once
// One past game of the signed-in player. Only the role of the mode that was played is sent.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Games::Models {

struct GameHistoriesApiOutput {
    std::int32_t coinReward = 0;
    Core::Time::DateTime endDate{};
    Domain::Enums::GameType gameType = Domain::Enums::GameType::Ranked;
    bool isModerator = false;  // moderated instead of playing
    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::int32_t score = 0;
    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    std::optional<Domain::Enums::CommandoGameRole> commandoRole{};
    std::optional<Domain::Enums::InterrogatorGameRole> interrogatorRole{};
    std::optional<Domain::Enums::RolePlayingGameRole> customRole{};
    std::string gameId{};  // the id the mode's history operation takes
    // Both count the player in the mafia team when the win or loss is judged.
    std::optional<bool> traded{};
    std::optional<bool> nostradamusAsMafia{};
};

BOOST_DESCRIBE_STRUCT(GameHistoriesApiOutput, (),
                      (coinReward, endDate, gameType, isModerator, result, score, setupType, commandoRole,
                       interrogatorRole, customRole, gameId, traded, nostradamusAsMafia))

}  // namespace Mafia::WebApi::Games::Models
