#pragma once
// The centre of the RolePlaying table, on the shared centre table: the mode's phase table
// (which phases light the night, which open or hide a result box, count the status query or
// the pause) with its result texts and narrator cues (RolePlayingTableTexts); between states its
// hub reactions (RolePlayingTableReactions) keep the moderator's night log, restarted at every
// night start, and show the night results' boxes. The local player's own night action goes to
// its night part ("_nightTable"), for a player seated in the state drawn last. It sends nothing
// to the server.

#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

#include <memory>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class NightRolePlayingTable;
class RolePlayingTableReactions;

class RolePlayingTable final : public Game::Table::CentreTable<Services::Game::Models::RolePlayingGameModelService> {
public:
    RolePlayingTable();
    ~RolePlayingTable() override;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The local player's night action, once a state that seats the local player is drawn.
    void SetNightData(const Players::Models::RolePlayingGameNightActionModel& model);

    // The random choice among a phase's alternative clips.
    RolePlayingTableTexts::Random random;

    // The last state, for the hub reactions (the night log, the night results' boxes).
    const std::shared_ptr<Model>& currentModel() const { return model(); }
    RolePlayingTableReactions* reactions() const { return _reactions.get(); }

    NightRolePlayingTable* _nightTable = nullptr;

    // What the state does at the centre; none for a phase the table does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const RolePlayingTableTexts::Random& random);

protected:
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return RolePlayingTableTexts::kInvalidEventType; }
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::unique_ptr<RolePlayingTableReactions> _reactions;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
