#pragma once
// What the shared table framework needs to know of a mode, as data: its hub, its state on the
// wire and as the table holds it (`TModel`), its phases (0 to `kLastPhase`, the one test every
// part asks; a part that meets another phase does its common steps only) and the ones the shared
// parts act on, its night notice on the wire and as the table reads it, the game service's held
// model of the mode (`THeld`, `TStore`, `TFetch`: its getter, setter and fetch) and the two
// conversions (`TConvert` of a state, `TConvertNight` of a night notice). A mode's traits derive
// from it and add what only that mode has.

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "engine/Job.hpp"

#include <memory>
#include <utility>

namespace Mafia::Presentation::Main::Game::Table {

template <class THub, class TWire, class TModel, class TEventType, class TNightWire, class TNight, int kLastPhase,
          auto THeld, auto TStore, auto TFetch, auto TConvert, auto TConvertNight>
struct ModeTableTraits {
    using HubService = THub;
    using Wire = TWire;
    using Model = TModel;
    using EventType = TEventType;
    using NightWire = TNightWire;
    using Night = TNight;

    static constexpr bool KnownPhase(EventType type) {
        const auto t = static_cast<int>(type);
        return t >= 0 && t <= kLastPhase;
    }
    static constexpr EventType kShowingRole = EventType::ShowingRole;
    static constexpr EventType kPauseStarted = EventType::GamePauseStarted;
    static constexpr EventType kPauseFinished = EventType::GamePauseFinished;
    static constexpr EventType kGameFinished = EventType::GameFinished;

    static std::shared_ptr<Model> Held(Services::Game::IGameService& gameService) { return (gameService.*THeld)(); }
    static void Store(Services::Game::IGameService& gameService, std::shared_ptr<Model> model) {
        (gameService.*TStore)(std::move(model));
    }
    static engine::Job Fetch(Services::Game::IGameService& gameService,
                             Services::Game::IGameService::Callback<std::shared_ptr<Model>> callback) {
        return (gameService.*TFetch)(std::move(callback));
    }
    static std::shared_ptr<Model> Convert(const Wire& snapshot, const Services::Game::SnapshotConversionForm& form,
                                          const Model* held) {
        return TConvert(snapshot, form, held);
    }
    static Night ConvertNight(const NightWire& message) { return TConvertNight(message); }
};

}  // namespace Mafia::Presentation::Main::Game::Table
