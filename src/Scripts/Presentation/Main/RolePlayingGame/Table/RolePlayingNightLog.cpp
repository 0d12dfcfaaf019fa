/*
 * Maps ranked choices to fixed line indexes and stores and joins the lines.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingNightLog.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

std::optional<std::size_t> RolePlayingNightLog::MafiaLine(std::int32_t priority) {
    // Checked while still signed, so a negative priority cannot wrap into a huge index.
    if (priority < 1 || priority > 5) return std::nullopt;
    return static_cast<std::size_t>(22 + priority);
}

std::optional<std::size_t> RolePlayingNightLog::SerialKillerLine(std::int32_t priority) {
    if (priority < 1 || priority > 5) return std::nullopt;
    // Priority 2 gives 41 and 5 gives 44, the last index of 45 lines.
    return priority == 1 ? std::size_t{19} : static_cast<std::size_t>(39 + priority);
}

bool RolePlayingNightLog::Set(std::size_t line, std::string text) {
    // Also refuses every write while the list is still empty.
    if (line >= _lines.size()) return false;
    _lines[line] = std::move(text);
    return true;
}

std::string RolePlayingNightLog::Text() const {
    std::string out;
    for (const auto& line : _lines)
        if (!line.empty()) out += line + "\n";
    return out;
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
