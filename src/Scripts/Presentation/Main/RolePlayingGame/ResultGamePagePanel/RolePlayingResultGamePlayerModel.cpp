#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

using Domain::Enums::GameResult;
using Domain::Enums::RolePlayingSide;

std::vector<RolePlayingResultGamePlayerModel> MakeRows(bool amIModerator,
                                                       std::optional<Domain::Enums::RolePlayingGameRole> myRole,
                                                       const std::vector<RolePlayingHistory::PlayerModel>& players) {
    std::vector<RolePlayingResultGamePlayerModel> rows;
    rows.reserve(players.size());
    for (const auto& player : players) {
        // Every member set in one initialiser, in the order they are declared.
        rows.push_back(RolePlayingResultGamePlayerModel{
            .coinReward = player.coinReward,
            .displayName = player.displayName,
            .voiceId = {},
            .id = player.id,
            .number = player.number,
            .avatarDetails = player.avatarDetails,
            .canSpeak = amIModerator ? std::optional<bool>(true) : std::nullopt,
            .traded = player.traded,
            .nostradamusAsMafia = player.nostradamusAsMafia,
            .role = player.role,
            .myRole = myRole,
            .score = player.score,
            .isSpeaking = false,
            .points = player.points,
        });
    }
    return rows;
}

std::vector<RolePlayingHistory::PlayerModel> BySeatNumber(std::vector<RolePlayingHistory::PlayerModel> players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    return players;
}

std::optional<std::string> WinnerText(GameResult result) {
    switch (result) {
    case GameResult::mafiaWon: return "تبریک به تیم <color=red>مافیا</color>";
    case GameResult::citizenWon: return "تبریک به تیم <color=green>شهروند</color>";
    case GameResult::timeFinished: return "زمان بازی تمام شد";
    case GameResult::SerialiKillerWon: return "تبریک به تیم <color=yellow>قاتل</color>";
    }
    return std::nullopt;
}

std::string SignedText(std::int32_t value) {
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

ResultTheme ThemeFor(std::optional<RolePlayingSide> side, std::optional<bool> traded,
                     std::optional<bool> nostradamusAsMafia) {
    if (side == RolePlayingSide::Mafia) return ResultTheme::Mafia;
    if (side == RolePlayingSide::Independent && !nostradamusAsMafia.has_value()) return ResultTheme::Independent;
    if (traded.value_or(false) || nostradamusAsMafia.value_or(false)) return ResultTheme::Mafia;
    return ResultTheme::Citizen;
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
