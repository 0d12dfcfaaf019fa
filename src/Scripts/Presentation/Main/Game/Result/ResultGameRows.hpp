#pragma once
// The rows of a finished game's result, the same shape in every mode: one row per player (seat
// number, name, avatar, role, the score and coin badges, the speaking mark, the moderator's
// can-speak flag, the score lines), built from the game's history in seat order; and the rules
// every mode's row shares: the banner by the result, the signed badge texts, the three looks.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Result {

// The three looks of a row; a mode without independents uses the first two.
enum class ResultTheme { Citizen = 0, Mafia = 1, Independent = 2 };

template <class TRole, class TPoint>
struct ResultGamePlayerModel {
    std::optional<std::int32_t> coinReward{};
    std::string displayName{};
    std::string voiceId{};  // not filled: speaking is matched through the main hub's voice data
    std::int64_t id = 0;
    std::int32_t number = 0;
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::optional<bool> canSpeak{};  // present only for a moderator viewer
    std::optional<bool> traded{};
    std::optional<bool> nostradamusAsMafia{};
    TRole role{};
    std::optional<TRole> myRole{};  // the viewer's own role in the game, where the mode keeps it
    std::optional<std::int32_t> score{};
    bool isSpeaking = false;
    std::vector<TPoint> points{};
};

// The history's players by seat number (stable for equal numbers).
template <class TPlayer>
std::vector<TPlayer> BySeatNumber(std::vector<TPlayer> players) {
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return players;
}

// The banner of a result; none for a value the mode does not know (the banner stays). Only a
// mode with a serial killer knows its win.
std::optional<std::string> WinnerText(Domain::Enums::GameResult result, bool withSerialKiller);
// "+5" for a positive value, the plain number otherwise ("-5", "0").
std::string SignedText(std::int32_t value);

}  // namespace Mafia::Presentation::Main::Game::Result
