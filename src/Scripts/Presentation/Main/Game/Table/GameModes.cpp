/*
 * Maps each game mode to its fixed row and, through that row, to its hub and held gifts. The rows
 * live in one constant table holding function pointers, so a caller finds a row by setup type and
 * calls through it without branching on the mode.
 */
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"

#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::Game::Table {

using Domain::Enums::SetupType;
using Services::Enums::PageType;
using Services::Game::IGameService;
using Services::Game::Models::GiftModel;

GameHubs GameHubs::Resolve(engine::DiContainer& container) {
    // Filled by position, so the order follows the members of GameHubs, role playing first, and
    // not the order of the rows below.
    return {container.TryResolve<Services::HubService::IRolePlayingGameHubService>(),
            container.TryResolve<Services::HubService::IInterrogatorGameHubService>(),
            container.TryResolve<Services::HubService::ICommandoGameHubService>()};
}

namespace {

// Each member pointer makes a separate plain function, which a constant row can store; the
// specific hub pointer converts to the shared base, and null stays null.
template <auto Member>
std::shared_ptr<Services::HubService::IGameHubService> HubOf(const GameHubs& hubs) {
    return hubs.*Member;
}

template <auto Held>
std::vector<GiftModel> GiftsOf(const IGameService& gameService) {
    // No held model and a game without gifts both give an empty list, so callers cannot tell them
    // apart.
    if (auto model = (gameService.*Held)()) return model->gifts;
    return {};
}

// In the order of the mode's values; `index` is the row's place.
constexpr std::array<GameMode, kGameModeCount> kModes{{
    {SetupType::Commando, PageType::CommandoGame, 0, "Table/CommandoRoleDetails", false, &HubOf<&GameHubs::commando>,
     &GiftsOf<&IGameService::commandoData>},
    {SetupType::Interrogator, PageType::InterrogatorGame, 1, "Table/InterrogatorRoleDetails", false,
     &HubOf<&GameHubs::interrogator>,
     &GiftsOf<&IGameService::interrogatorData>},
    {SetupType::RolePlaying, PageType::RolePlayingGame, 2, "Table/RolePlayingRoleDetails", true,
     &HubOf<&GameHubs::rolePlaying>, &GiftsOf<&IGameService::rolePlayingData>},
}};

}  // namespace

std::span<const GameMode> GameModes() { return kModes; }

// Matches on the stored setup type, not on `index`; the returned pointer stays valid for the whole
// run.
const GameMode* FindGameMode(SetupType setupType) {
    for (const auto& mode : kModes)
        if (mode.setupType == setupType) return &mode;
    return nullptr;
}

std::shared_ptr<Services::HubService::IGameHubService> ModeHub(SetupType setupType, engine::DiContainer& container) {
    const auto* mode = FindGameMode(setupType);
    // An unknown mode returns null before the container is asked for anything; a known one looks
    // up all three hubs and keeps one.
    return mode ? mode->hub(GameHubs::Resolve(container)) : nullptr;
}

}  // namespace Mafia::Presentation::Main::Game::Table
