#pragma once
// The centre of the Interrogator table, on the shared centre table: the mode's phase table
// (which phases light the night, which open or hide a result box, count the status query or the
// pause, play the narrator) with its result texts; between states its hub reactions keep the
// moderator's night log (restarted at every night start; the Interrogator's line lists every
// player marked for interrogation by seat) and play the mafia's night sounds. The local
// player's night notices go to its night part ("_nightTable"). It sends nothing to the server.

#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {
class IInterrogatorGameHubService;
}

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

class NightInterrogatorTable;

class InterrogatorTable final : public Game::Table::CentreTable<Services::Game::Models::InterrogatorGameModelService> {
public:
    static constexpr const char* kInvalidEventType = "Game Type Event Not Found In Interrogator Table";
    // A uniform random integer from 0 to the bound, exclusive (the phases' alternative clips).
    using Random = std::function<int(int bound)>;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The local player's night notice, with the own role of the state drawn last.
    void SetNightData(const Players::Models::InterrogatorGameNightActionModel& model);
    void ResetValues() override;

    // What the state does at the centre; none for a phase the mode does not know.
    static std::optional<Game::Table::CentrePhase> Phase(const Model& model, const Random& random);
    // The seat number of the player; empty when the state does not seat the id.
    static std::string SeatNumber(const Model& model, std::int64_t playerId);

    Random random;

    NightInterrogatorTable* _nightTable = nullptr;

protected:
    std::optional<Game::Table::CentrePhase> Decide(const Model& model) override;
    const char* unknownPhaseText() const override { return kInvalidEventType; }
    void Awake() override;
    void OnDestroy() override { _subscriptions.clear(); }

private:
    bool Moderates() const;
    std::optional<Domain::Enums::InterrogatorGameRole> OwnRole() const;
    // Writes one line of the log and shows the log again; nothing for a viewer who does not
    // moderate, or for a line the log does not have.
    void Write(std::size_t line, std::string text);
    void SetNewPlayerActivites();
    void MarkInterrogated(std::int64_t playerId, bool active);

    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _gameHubService;
    std::set<std::int64_t> _interrogatorSelectedPlayerIds;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
