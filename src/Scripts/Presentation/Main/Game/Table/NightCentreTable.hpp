#pragma once
// The centre table of a mode with a night part and a moderator's night log (Interrogator,
// Commando), on the shared centre table: its game hub, its night part ("_nightTable", whose
// clips and errors go where the table's go), the phase table's random choice of clips, the
// night log's lines written for a moderator only, and the mafia's announcements that the acting
// mafia members do not hear. The mode adds its phase table (`Phase`), its hub reactions
// (`AddReactions`) and its night's notices.
//
// `TNight` is the mode's night part: `play`, `error` and `ResetValues`.

#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentrePhases.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TModel, class THub, class TNight>
class NightCentreTable : public CentreTable<TModel> {
public:
    // A uniform random integer from 0 to the bound, exclusive (the phases' alternative clips).
    using Random = CentrePhases::Random;

    void InjectDependencies(engine::DiContainer& container) override {
        CentreTableSkeleton::InjectDependencies(container);
        _gameHubService = container.TryResolve<THub>();
    }
    void BindFields(engine::ui::FieldBinder& binder) override {
        CentreTableSkeleton::BindFields(binder);
        binder.Bind("_nightTable", _nightTable);
    }
    void ResetValues() override {
        this->ResetTable();
        if (_nightTable) _nightTable->ResetValues();
    }

    // The phase table's choice among alternative clips; a device-seeded one when none is set.
    Random random;
    TNight* _nightTable = nullptr;

protected:
    // The mode's reactions to its hub between states.
    virtual void AddReactions(THub& hub) = 0;

    // The mode's phase table (`phase(model, random)`) with the table's random choice.
    template <class FPhase>
    std::optional<CentrePhase> PhaseOf(const TModel& model, FPhase phase) const {
        if (random) return phase(model, random);
        std::mt19937 fallback{std::random_device{}()};
        return phase(model, [&fallback](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(fallback); });
    }

    void Awake() override {
        if (_nightTable) {
            _nightTable->play = [this](const std::string& clip) { this->PlayClip(clip); };
            _nightTable->error = [this](const std::string& text) { this->LogError(text); };
        }
        _subscriptions.clear();
        if (_gameHubService) AddReactions(*_gameHubService);
    }
    void OnDestroy() override { _subscriptions.clear(); }

    bool Moderates() const { return this->model() && this->model()->moderator.has_value(); }
    // One line of the night log, shown again; nothing for a viewer who does not moderate, or for
    // a line the log does not have.
    void Write(std::int64_t line, std::string text) {
        if (line >= 0 && Moderates()) this->WriteNightLog(static_cast<std::size_t>(line), std::move(text));
    }
    // A line naming the player's seat (`text` with "{0}"), or emptied.
    void WriteSeatLine(std::int64_t line, const char* text, std::int64_t playerId, bool set) {
        Write(line, set ? Core::Utilities::StringUtils::Format(text, SeatNumberOf(playerId)) : std::string());
    }
    std::string SeatNumberOf(std::int64_t playerId) const {
        return this->model() ? CentrePhases::SeatNumber(*this->model(), playerId) : std::string();
    }
    // The clip of a mafia action's start, unless the own role is one of those who act in it.
    template <class TRoles>
    void Announce(const std::string& clip, const TRoles& actors) {
        const auto& m = this->model();
        if (!m || !m->player || std::find(actors.begin(), actors.end(), m->player->role) == actors.end())
            this->PlayClip(clip);
    }

    std::shared_ptr<THub> _gameHubService;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace Mafia::Presentation::Main::Game::Table
