// Handing one game state of a 16-seat RolePlaying table to the seat manager: the layout choice,
// the filling of every seat, the phase's seat work (a speech with challenge requests) and the
// voice rule. The seats are the shipped page layout's; the services are absent, as before the
// composition, so only the table's own work is measured.

#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include "BenchAssets.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayers;
using Model = Mafia::Services::Game::Models::RolePlayingGameModelService;
using Mafia::Services::HubService::Models::RolePlayingGameEventType;

std::shared_ptr<Model> SixteenSeats() {
    auto model = std::make_shared<Model>();
    model->id = "bench-game";
    model->player = Model::MyPlayerModel{};
    model->player->hasGun = true;
    for (int i = 0; i < 16; ++i) {
        Model::PlayerModel row;
        row.id = 1000 + i;
        row.number = i + 1;
        row.displayName = "player " + std::to_string(i + 1);
        row.isConnected = true;
        row.voteCount = i % 3;
        row.votingStatus = static_cast<Mafia::Services::HubService::Models::VotingStatus>(i % 3);
        model->players.push_back(row);
    }
    Model::EventModel event;
    event.type = RolePlayingGameEventType::PlayerTurnStarted;
    event.remainingSeconds = 20;
    event.totalSeconds = 30;
    Model::EventModel::PlayerTurnStartedEventModel turn;
    turn.playerId = 1003;
    for (int i = 4; i < 8; ++i) turn.challengeRequesters.push_back({i == 5, 1000 + i});
    event.playerTurnStartedEvent = turn;
    model->events = event;
    return model;
}

void BM_SeatManagerTakesASixteenSeatState(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    auto layouts = Mafia::Presentation::Installers::LoadClientLayouts(bench::Assets());
    auto& page = layouts.library->Instantiate("Pages/RolePlayingGamePage", engine.scene());
    auto* players = page.GetComponentInChildren<RolePlayingPlayers>(true);
    if (!players) throw std::runtime_error("the page has no seat manager");
    players->InjectServices(nullptr, nullptr, nullptr, nullptr);
    const auto model = SixteenSeats();
    players->SetDataPlayers(model);
    if (players->GetAllPlayers().size() != 16) throw std::runtime_error("the 16-seat layout was not chosen");
    for (auto _ : state) {
        players->SetDataPlayers(model);
        benchmark::DoNotOptimize(players->GetAllPlayers().data());
    }
}
BENCHMARK(BM_SeatManagerTakesASixteenSeatState)->Unit(benchmark::kMicrosecond);

}  // namespace
