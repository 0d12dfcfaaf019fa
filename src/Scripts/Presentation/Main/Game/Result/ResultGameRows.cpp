/*
 * Turns a result and a signed number into the texts shown on the page.
 */
#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"

namespace Mafia::Presentation::Main::Game::Result {

using Domain::Enums::GameResult;

std::optional<std::string> WinnerText(GameResult result, bool withSerialKiller) {
    switch (result) {
    case GameResult::mafiaWon: return "تبریک به تیم <color=red>مافیا</color>";
    case GameResult::citizenWon: return "تبریک به تیم <color=green>شهروند</color>";
    case GameResult::timeFinished: return "زمان بازی تمام شد";
    case GameResult::SerialiKillerWon:
        if (withSerialKiller) return "تبریک به تیم <color=yellow>قاتل</color>";
        break;
    }
    // Reached by a serial killer win when withSerialKiller is false, and by values outside the
    // cases.
    return std::nullopt;
}

std::string SignedText(std::int32_t value) {
    // Negative values get their minus from to_string.
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

}  // namespace Mafia::Presentation::Main::Game::Result
