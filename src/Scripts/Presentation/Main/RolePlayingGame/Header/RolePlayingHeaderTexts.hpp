#pragma once
// The header's title and message line for a RolePlaying state, apart from the widgets: the
// lines every mode shares, the interrogation's and the mode's own day turns.

#include "Scripts/Presentation/Main/Game/Table/HeaderTexts.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

using RolePlayingTitle = Game::Table::HeaderTitle;
using RolePlayingMessage = Game::Table::HeaderMessage;

class RolePlayingHeaderTexts {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;

    static inline const char* kAirFailure = "Not Found Game Event Type In RolePlaying Air Handler";
    static inline const char* kMessageFailure = "Event Game Type Not Found In RolePlayingMessageHandler";
    static inline const char* kWaiting = Game::Table::HeaderTexts::kWaiting;

    static std::string Day(std::int32_t dayNumber);
    static std::string Night(std::int32_t dayNumber);
    static std::string IntroductionDay();
    static std::string IntroductionNight();

    // None for a phase type the title does not handle (37, 38, outside 0 to 52).
    static std::optional<RolePlayingTitle> Title(const Model& model);
    static RolePlayingMessage Message(const Model& model);
    // The seat number of the one player with the id; none when no seat (or several) has it.
    static std::optional<std::int32_t> GetNumber(const std::vector<Model::PlayerModel>& players, std::int64_t playerId);
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
