/*
 * Translates each RolePlaying event into a CentrePhase, the description of what the centre of the
 * table shows, and links the night part and the hub reactions to the table. Decide first restarts
 * the moderator's log at a night start and then calls Phase, which builds the result from the
 * model and a source of random numbers. Injection has to come before Awake, because Awake builds
 * the reactions on the injected hub service.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Table/NightRolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableReactions.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <random>

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

namespace {
using T = Services::HubService::Models::RolePlayingGameEventType;
using Game::Table::CentrePhase;
using Game::Table::CentreResultBox;

CentreResultBox Box(const RolePlayingResultBox& box) { return {box.text, box.caption}; }
}  // namespace

// The cues come first and also act as the filter: without an event, or when Cues returns none,
// there is no phase. The switch then adds only what differs from a default CentrePhase, so a type
// it does not name still returns its cues.
std::optional<CentrePhase> RolePlayingTable::Phase(const Model& model, const RolePlayingTableTexts::Random& random) {
    auto cues = model.events ? RolePlayingTableTexts::Cues(model, random) : std::nullopt;
    if (!cues) return std::nullopt;
    CentrePhase phase;
    phase.cues = std::move(*cues);
    const auto& e = *model.events;
    switch (e.type) {
    case T::IntroductionNightStarted:
    case T::NightStarted:
        // The windows are asked for only when the model carries moderator data, so other players
        // do not get them.
        phase.moderatorWindows = model.moderator.has_value();
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.lightsTurnOnAnimation = true;
        break;
    // This night's end closes the moderator's windows at once. NightFinished below does not set
    // them and keeps the night lights; after an ordinary night the windows close with
    // NightResultStarted.
    case T::IntroductionNightFinished:
        phase.moderatorWindows = false;
        phase.lights = CentrePhase::Lights::On;
        phase.pauseMusic = true;
        break;
    case T::NightFinished:
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.pauseMusic = true;
        break;
    case T::StatusQueryRequestStarted:
        // The counter is created even when the event's details are missing; it then keeps its
        // default numbers.
        phase.statusCounter.emplace();
        if (const auto& request = e.statusQueryRequestStartedEvent) {
            // The needed votes serve as the alive player count: voteNeededCount 6 with two ids in
            // playerIds gives 6 and 2.
            phase.statusCounter->alivePlayerCount = request->voteNeededCount;
            phase.statusCounter->voteCount = static_cast<int>(request->playerIds.size());
        }
        break;
    case T::StatusQueryRequestFinished: phase.hideStatusCounter = true; break;
    case T::StatusQueryResultStarted: phase.box = Box(RolePlayingTableTexts::StatusQueryResult(model)); break;
    case T::StatusQueryResultFinished:
    case T::NightResultFinished:
    case T::PlayerExitResultFinished:
    case T::ShootTurnFinished: phase.hideBox = true; break;
    case T::NightResultStarted:
        phase.moderatorWindows = false;
        phase.box = Box(RolePlayingTableTexts::LastNightResult(model));
        break;
    case T::PlayerExitResultStarted: phase.box = Box(RolePlayingTableTexts::PlayerExitResult(model)); break;
    case T::GameFinished:
        // The end of the game can arrive while a box or the counter is still up, so both are taken
        // down along with it.
        phase.hideBox = true;
        phase.hideStatusCounter = true;
        phase.gameFinished = true;
        break;
    case T::GamePauseStarted: phase.pauseCountdown = true; break;
    case T::GovernorDecisionFinished:
        // A missing event counts as a vote that was not cancelled, so a box is set either way.
        phase.box = Box(RolePlayingTableTexts::GovernorDecision(e.governorDecisionFinishedEvent &&
                                                                e.governorDecisionFinishedEvent->canceledTheVote));
        break;
    case T::InterrogatorDecisionFinished:
        // Likewise, a missing event reads as not accepted.
        phase.box = Box(RolePlayingTableTexts::InterrogatorDecision(e.interrogatorDecisionFinishedEvent &&
                                                                    e.interrogatorDecisionFinishedEvent->accepted));
        break;
    default: break;  // every other phase: the lights off
    }
    return phase;
}

RolePlayingTable::RolePlayingTable() = default;
// Defined here, where RolePlayingTableReactions is a complete type, as a unique_ptr needs for
// deleting it.
RolePlayingTable::~RolePlayingTable() = default;

void RolePlayingTable::InjectDependencies(engine::DiContainer& container) {
    CentreTableSkeleton::InjectDependencies(container);
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
}

void RolePlayingTable::BindFields(engine::ui::FieldBinder& binder) {
    CentreTableSkeleton::BindFields(binder);
    binder.Bind("_nightTable", _nightTable);
}

void RolePlayingTable::SetNightData(const Players::Models::RolePlayingGameNightActionModel& model) {
    // Night actions are addressed to seated players only.
    if (!_nightTable || !this->model() || !this->model()->player) return;
    _nightTable->SetDataInNight(model);
}

void RolePlayingTable::Awake() {
    // The night part's clips play where the table's own do.
    if (_nightTable) _nightTable->play = [this](const std::string& clip) { PlayClip(clip); };
    // The old reactions go before new ones are made; assigning directly would leave both alive for
    // a moment on the same table and service.
    _reactions.reset();
    if (_gameHubService) _reactions = std::make_unique<RolePlayingTableReactions>(*this, *_gameHubService);
}

// Ends the reactions explicitly, since they hold a reference to this table.
void RolePlayingTable::OnDestroy() { _reactions.reset(); }

std::optional<CentrePhase> RolePlayingTable::Decide(const Model& model) {
    // A night start restarts the moderator's night log; no line of the night before stays shown.
    if (_reactions && model.events && (model.events->type == T::IntroductionNightStarted || model.events->type == T::NightStarted)) {
        // The log is emptied before the windows are refreshed, so the refresh works on the new
        // lines.
        _reactions->SetNewPlayerActivites();
        _reactions->UpdateModeratorWindows();
    }
    // A random source set from outside takes precedence, which makes the choice of cues
    // controllable.
    if (random) return Phase(model, random);
    std::mt19937 fallback{std::random_device{}()};
    // The distribution includes both ends, hence bound - 1: a bound of 3 yields 0, 1 or 2, and the
    // bound must be at least 1. The generator is captured by reference and lives until Phase
    // returns.
    return Phase(model, [&fallback](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(fallback); });
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
