#pragma once
// What the shared table framework needs to know of the Interrogator mode.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"

#include <memory>

namespace Mafia::Presentation::Main::InterrogatorGame {

struct InterrogatorTableTraits {
    using HubService = Services::HubService::IInterrogatorGameHubService;
    using Wire = Services::HubService::Models::InterrogatorGameSignalrModel;
    using Model = Services::Game::Models::InterrogatorGameModelService;
    using EventType = Services::HubService::Models::InterrogatorGameEventType;
    using NightWire = Players::Models::HubNight;
    using Night = Players::Models::InterrogatorGameNightActionModel;

    // The phases the table draws: 0 to 42. The one test every part asks; a part that meets
    // another phase does its common steps only.
    static constexpr bool KnownPhase(EventType type) {
        const auto t = static_cast<int>(type);
        return t >= 0 && t <= 42;
    }
    // The phases the shared parts act on.
    static constexpr EventType kShowingRole = EventType::ShowingRole;
    static constexpr EventType kPauseStarted = EventType::GamePauseStarted;
    static constexpr EventType kPauseFinished = EventType::GamePauseFinished;
    static constexpr EventType kGameFinished = EventType::GameFinished;

    static std::shared_ptr<Model> Held(Services::Game::IGameService& gameService) {
        return gameService.interrogatorData();
    }
    static void Store(Services::Game::IGameService& gameService, std::shared_ptr<Model> model) {
        gameService.set_interrogatorData(std::move(model));
    }
    static engine::Job Fetch(Services::Game::IGameService& gameService,
                             Services::Game::IGameService::Callback<std::shared_ptr<Model>> callback) {
        return gameService.GetInterrogatorGame(std::move(callback));
    }
    static std::shared_ptr<Model> Convert(const Wire& snapshot, const Services::Game::SnapshotConversionForm& form,
                                          const Model* held) {
        return Services::Game::ConvertToInterrogatorGameModel(snapshot, form, held);
    }
    static Night ConvertNight(const NightWire& message) { return Players::Models::ConverToInterrogatorGameModel(message); }
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame
