#pragma once
// The Nato's dialog of the mafia's role guess at the Interrogator table: the tables' role-guess
// dialog on the Interrogator hub (IdentifyTheRole).

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/RoleGuessDialog.hpp"

#include <memory>

namespace Mafia::Services::HubService {
class IInterrogatorGameHubService;
}

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

class InterrogatorNatoRoleButton final : public Game::Table::RoleGuessButton<Domain::Enums::InterrogatorGameRole> {};

class InterrogatorNatoChooseDialogBox final
    : public Game::Table::RoleGuessDialogBox<Domain::Enums::InterrogatorGameRole> {
public:
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void SendIdentifyTheRole(std::int64_t playerId, Domain::Enums::InterrogatorGameRole role) override;

private:
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _gameHubService;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
