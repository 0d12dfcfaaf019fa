#pragma once
// The centre of the Interrogator table, on the shared centre table: the mode's phase table
// (which phases light the night, which open or hide a result box, count the status query or the
// pause, play the narrator) with its result texts; between states its hub reactions keep the
// moderator's night log (restarted at every night start; the Interrogator's line lists every
// player marked for interrogation by seat) and play the mafia's night sounds. The local
// player's night notices go to its night part ("_nightTable"). It sends nothing to the server.

#include "Scripts/Presentation/Main/Game/Table/NightCentreTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

class InterrogatorTable final
    : public Game::Table::NightCentreTable<Services::Game::Models::InterrogatorGameModelService,
                                           Services::HubService::IInterrogatorGameHubService, NightInterrogatorTable> {
public:
    static constexpr const char* kInvalidEventType = "Game Type Event Not Found In Interrogator Table";

    // The local player's night notice, with the own role of the state drawn last.
    void SetNightData(const Players::Models::InterrogatorGameNightActionModel& model);
    void ResetValues() override;

    // What the state does at the centre; none for a phase the mode does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const Random& random);
    // The seat number of the player; empty when the state does not seat the id.
    static std::string SeatNumber(const Model& model, std::int64_t playerId);

protected:
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return kInvalidEventType; }
    void AddReactions(Services::HubService::IInterrogatorGameHubService& hub) override;

private:
    std::optional<Domain::Enums::InterrogatorGameRole> OwnRole() const;
    void SetNewPlayerActivites();
    void MarkInterrogated(std::int64_t playerId, bool active);

    std::set<std::int64_t> _interrogatorSelectedPlayerIds;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
