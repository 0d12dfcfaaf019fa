/*
 * Picks the header's title and message from the state alone. Both functions first turn away a
 * state without events or with an unknown phase, then lean on the shared header lines; Message
 * adds the night result and the shoot turn.
 */
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeaderTexts.hpp"

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Header {

namespace Lines = Game::Table::HeaderLines;
using T = Services::HubService::Models::CommandoGameEventType;

std::optional<Lines::Title> CommandoHeaderTexts::Title(const Model& model) {
    if (!model.events || !CommandoTableTraits::KnownPhase(model.events->type)) return std::nullopt;
    return Lines::DayOrNight(model);
}

Lines::Line CommandoHeaderTexts::Message(const Model& model) {
    // False marks a phase that is not handled, unlike the default below, where a known phase
    // without a line of its own returns true with no text.
    if (!model.events || !CommandoTableTraits::KnownPhase(model.events->type)) return {false, std::nullopt};
    // The vote's line has a plain space where the Interrogator's has a zero-width non-joiner.
    if (auto shared = Lines::Shared(model, "رای گیری برای <color=green> بازیکن {0} </color>")) return *shared;
    const auto& e = *model.events;
    constexpr const char* kShooting = "نوبت شلیک <color=green> بازیکن {0} </color>";
    switch (e.type) {
    case T::LastNightResultStarted:
    case T::LastNightResultFinished: return {true, "اعلان کشته های شب"};
    // Start and finish share one template but read different event records, each belonging to its
    // own phase.
    case T::ShootTurnStarted: return {true, Lines::WithNumber(model, e.shootTurnStartedEvent, kShooting)};
    case T::ShootTurnFinished: return {true, Lines::WithNumber(model, e.shootTurnFinishedEvent, kShooting)};
    default: return {true, std::nullopt};
    }
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Header
