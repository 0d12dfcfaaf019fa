#pragma once
// The moderator's night log of the RolePlaying table: a fixed list of 45 lines, one per night
// role, that tells a moderator who chose whom during the night. The lines are shown in line
// order (not in the order of the choices), each non-empty line followed by a line break.
//
// The mafia's ranked choices take lines 23 to 27 (priorities 1 to 5); the serial killer's take
// line 19 for priority 1 and lines 41 to 44 for priorities 2 to 5, the lines no other role
// writes. A priority outside 1 to 5 has no line: it is logged and the log stays as it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class RolePlayingNightLog {
public:
    static constexpr std::size_t kLines = 45;

    // The line of a ranked choice, none for a priority without one.
    static std::optional<std::size_t> MafiaLine(std::int32_t priority);
    static std::optional<std::size_t> SerialKillerLine(std::int32_t priority);

    // The log restarted at a night start: 45 empty lines.
    void SetNewPlayerActivites() { _lines.assign(kLines, std::string()); }
    // Before the first night start there are no lines and a write changes nothing.
    bool Set(std::size_t line, std::string text);
    bool Clear(std::size_t line) { return Set(line, std::string()); }
    // Every non-empty line in line order, each followed by a line break.
    std::string Text() const;
    const std::vector<std::string>& lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
