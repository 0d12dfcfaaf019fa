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
#include "Scripts/Presentation/Main/CommandoGame/Table/NightCommandoTable.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentrePhases.hpp"
#include "Scripts/Presentation/Main/Game/Table/NightCentreTable.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::CommandoGame::Table {

class CommandoTable final
    : public Game::Table::NightCentreTable<Services::Game::Models::CommandoGameModelService,
                                           Services::HubService::ICommandoGameHubService, NightCommandoTable> {
public:
    static constexpr const char* kInvalidEventType = "Game Type Event Not Found In Table";

    void SetNightData(const Players::Models::CommandoGameNightActionModel& model);

    // What the state does at the centre; none for a phase the mode does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const Random& random);
    // The box of a shot at the player: a real or a blank bullet.
    static Game::Table::CentreResultBox ShotBox(const Model& model, std::int64_t playerId, bool isRealBullet);

protected:
    // The night log restarts at night fall (a reset keeps it).
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return kInvalidEventType; }
    void AddReactions(Services::HubService::ICommandoGameHubService& hub) override;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
