#pragma once
// The centre of the RolePlaying table, on the shared centre table: the mode's phase table
// (which phases light the night, which open or hide a result box, count the status query or
// the pause) with its result texts and narrator cues (RolePlayingTableTexts). It sends nothing
// to the server.

#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class RolePlayingTable final : public Game::Table::CentreTable<Services::Game::Models::RolePlayingGameModelService> {
public:
    // The random choice among a phase's alternative clips.
    RolePlayingTableTexts::Random random;

    // What the state does at the centre; none for a phase the table does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const RolePlayingTableTexts::Random& random);

protected:
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return RolePlayingTableTexts::kInvalidEventType; }
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
