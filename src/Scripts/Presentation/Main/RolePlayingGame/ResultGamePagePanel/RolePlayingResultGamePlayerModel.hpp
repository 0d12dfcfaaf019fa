#pragma once
// One row of the RolePlaying result page, made from the finished game's history, and the rules
// that fill a row: the banner by the result, the signed score texts and the colour theme by the
// side the player ended on.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

struct RolePlayingResultGamePlayerModel {
    std::optional<std::int32_t> coinReward{};
    std::string displayName{};
    std::string voiceId{};  // not filled: speaking is matched through the main hub's voice data
    std::int64_t id = 0;
    std::int32_t number = 0;
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::optional<bool> canSpeak{};  // present only for a moderator viewer
    std::optional<bool> traded{};
    std::optional<bool> nostradamusAsMafia{};
    Domain::Enums::RolePlayingGameRole role{};
    std::optional<Domain::Enums::RolePlayingGameRole> myRole{};
    std::optional<std::int32_t> score{};
    bool isSpeaking = false;
    std::vector<Services::Game::Models::RolePlayingGamePlayerPoint> points{};
};

using RolePlayingHistory = Services::Game::Models::RolePlayingGameHistoryServiceOutput;

// The three looks of a row.
enum class ResultTheme { Citizen = 0, Mafia = 1, Independent = 2 };

// The rows in the given order; a moderator viewer gets every can-speak button open.
std::vector<RolePlayingResultGamePlayerModel> MakeRows(bool amIModerator,
                                                       std::optional<Domain::Enums::RolePlayingGameRole> myRole,
                                                       const std::vector<RolePlayingHistory::PlayerModel>& players);
// The history's players by seat number (stable for equal numbers).
std::vector<RolePlayingHistory::PlayerModel> BySeatNumber(std::vector<RolePlayingHistory::PlayerModel> players);
// The banner of a result; none for a value the page does not know (the banner stays).
std::optional<std::string> WinnerText(Domain::Enums::GameResult result);
// "+5" for a positive value, the plain number otherwise ("-5", "0").
std::string SignedText(std::int32_t value);
// The look by the role's side (none when the role has no entry) and the row's two flags.
ResultTheme ThemeFor(std::optional<Domain::Enums::RolePlayingSide> side, std::optional<bool> traded,
                     std::optional<bool> nostradamusAsMafia);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
