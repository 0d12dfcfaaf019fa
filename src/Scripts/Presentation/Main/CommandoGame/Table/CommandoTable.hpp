#pragma once
// The centre of the Commando table, on the shared centre table: the mode's phase table (the
// phases it shares with the Interrogator table, the night's dead with the commando's
// successful shot, the guard who stays after the vote, the shoot turns, the pause that leaves
// the lights as they are) with its result texts; between states its hub reactions show the
// shot boxes (a real or a blank bullet, with their sound whatever the state's audio), play the
// ready-to-shoot sound, keep the moderator's night log (restarted at every night start) and
// announce the Nato's guess. The local player's night notices go to its night part
// ("_nightTable"). It sends nothing to the server.

#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentrePhases.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {
class ICommandoGameHubService;
}

namespace Mafia::Presentation::Main::CommandoGame::Table {

class NightCommandoTable;

class CommandoTable final : public Game::Table::CentreTable<Services::Game::Models::CommandoGameModelService> {
public:
    static constexpr const char* kInvalidEventType = "Game Type Event Not Found In Table";
    using Random = Game::Table::CentrePhases::Random;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetNightData(const Players::Models::CommandoGameNightActionModel& model);
    // The night log is kept (it restarts at night fall).
    void ResetValues() override;

    // What the state does at the centre; none for a phase the mode does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const Random& random);
    // The box of a shot at the player: a real or a blank bullet.
    static Game::Table::CentreResultBox ShotBox(const Model& model, std::int64_t playerId, bool isRealBullet);

    Random random;
    NightCommandoTable* _nightTable = nullptr;

protected:
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return kInvalidEventType; }
    void Awake() override;
    void OnDestroy() override { _subscriptions.clear(); }

private:
    // Writes one line of the night log; nothing for a viewer who does not moderate.
    void Write(std::int64_t line, std::string text);

    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
