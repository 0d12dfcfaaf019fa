/*
 * These are plain value types that hold one finished game's result, with one output struct per
 * mode. Two templates carry what the modes have in common, a score item and a player row, and each
 * mode supplies its own role and point enums. RolePlaying and Interrogator derive from the row to
 * add fields, while Commando uses it unchanged.
 */
#pragma once
// The result of one finished game, per mode, for the result page: who won, every player with
// the items of the score, the moderators, and the game's length.

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/CommandoGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/InterrogatorGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Game::Models {

// One item of a player's score: the reason and the points it earned.
template <class TPointType>
struct GamePlayerPoint {
    TPointType type{};
    std::int32_t value = 0;

    // Compares both the reason and the points, which also lets whole vectors of points be compared
    // with ==.
    friend bool operator==(const GamePlayerPoint&, const GamePlayerPoint&) = default;
};

using RolePlayingGamePlayerPoint = GamePlayerPoint<Domain::Enums::RolePlayingGamePlayerPointType>;
using InterrogatorGamePlayerPoint = GamePlayerPoint<Domain::Enums::InterrogatorGamePlayerPointType>;
using CommandoGamePlayerPoint = GamePlayerPoint<Domain::Enums::CommandoGamePlayerPointType>;

// One type serves all three modes, as a moderator's row has no role, score or points.
struct ModeratorGameHistoryModel {
    std::string displayName{};
    std::int64_t id = 0;
    Core::Utilities::AvatarDetailsModel avatarDetails{};

    // The avatar is part of the comparison, so AvatarDetailsModel must itself be comparable;
    // otherwise this defaulted operator becomes deleted.
    friend bool operator==(const ModeratorGameHistoryModel&, const ModeratorGameHistoryModel&) = default;
};

// The fields every mode's player row has.
template <class TRole, class TPoint>
struct GameHistoryPlayerModel {
    // Unset is distinct from a reward of zero, so check for a value before reading it.
    std::optional<std::int32_t> coinReward{};
    std::string displayName{};
    std::int64_t id = 0;
    std::int32_t number = 0;  // the seat number
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    TRole role{};
    // Nothing here ties the score to the sum of points: items of 3 and 2 do not make it 5, and it
    // may be unset while points has entries.
    std::optional<std::int32_t> score{};
    std::vector<TPoint> points{};
};

struct RolePlayingGameHistoryServiceOutput {
    struct PlayerModel : GameHistoryPlayerModel<Domain::Enums::RolePlayingGameRole, RolePlayingGamePlayerPoint> {
        // Both flags have three states, so an unset one should not be read as a plain false.
        std::optional<bool> traded{};
        std::optional<bool> nostradamusAsMafia{};
    };

    // A default output already reads as a mafia win, so the result alone cannot tell an empty
    // output from a real one.
    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorGameHistoryModel> moderators{};
    Core::Time::TimeSpan time{};
};

struct InterrogatorGameHistoryServiceOutput {
    struct PlayerModel : GameHistoryPlayerModel<Domain::Enums::InterrogatorGameRole, InterrogatorGamePlayerPoint> {
        // Unlike the RolePlaying flag, this one has no unset state and starts as false.
        bool traded = false;
    };

    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorGameHistoryModel> moderators{};
    Core::Time::TimeSpan time{};
};

// The player row is an alias, so a field needed by Commando alone calls for a derived struct as in
// the other modes; adding it to the template would give it to all three.
struct CommandoGameHistoryServiceOutput {
    using PlayerModel = GameHistoryPlayerModel<Domain::Enums::CommandoGameRole, CommandoGamePlayerPoint>;

    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorGameHistoryModel> moderators{};
    Core::Time::TimeSpan time{};
};

}  // namespace Mafia::Services::Game::Models
