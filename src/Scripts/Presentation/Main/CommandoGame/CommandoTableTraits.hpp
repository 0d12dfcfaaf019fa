#pragma once
// What the shared table framework needs to know of the Commando mode.

#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"

#include <memory>

namespace Mafia::Presentation::Main::CommandoGame {

struct CommandoTableTraits {
    using HubService = Services::HubService::ICommandoGameHubService;
    using Wire = Services::HubService::Models::CommandoGameSignalrModel;
    using Model = Services::Game::Models::CommandoGameModelService;
    using EventType = Services::HubService::Models::CommandoGameEventType;
    using NightWire = Players::Models::HubNight;
    using Night = Players::Models::CommandoGameNightActionModel;

    // The phases the table draws: 0 to 36.
    static constexpr bool KnownPhase(EventType type) {
        const auto t = static_cast<int>(type);
        return t >= 0 && t <= 36;
    }
    static constexpr EventType kShowingRole = EventType::ShowingRole;
    static constexpr EventType kPauseStarted = EventType::GamePauseStarted;
    static constexpr EventType kPauseFinished = EventType::GamePauseFinished;
    static constexpr EventType kGameFinished = EventType::GameFinished;
    // The back key opens the leave box even while navigation is blocked.
    static constexpr bool kBackKeyHonoursBlocked = false;

    static std::shared_ptr<Model> Held(Services::Game::IGameService& gameService) { return gameService.commandoData(); }
    static void Store(Services::Game::IGameService& gameService, std::shared_ptr<Model> model) {
        gameService.set_commandoData(std::move(model));
    }
    static engine::Job Fetch(Services::Game::IGameService& gameService,
                             Services::Game::IGameService::Callback<std::shared_ptr<Model>> callback) {
        return gameService.GetCommandoGame(std::move(callback));
    }
    static std::shared_ptr<Model> Convert(const Wire& snapshot, const Services::Game::SnapshotConversionForm& form,
                                          const Model* held) {
        return Services::Game::ConverToCommandoGameModel(snapshot, form, held);
    }
    static Night ConvertNight(const NightWire& message) { return Players::Models::ConverToCommandoGameModel(message); }
};

}  // namespace Mafia::Presentation::Main::CommandoGame
