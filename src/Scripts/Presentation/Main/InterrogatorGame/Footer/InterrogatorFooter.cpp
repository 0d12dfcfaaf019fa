/*
 * Drives the Interrogator footer from three sources: the phase decision, hub events and the local
 * player's night action. Decisions come from InterrogatorFooterRules and are applied by ApplyOwn
 * and SetActiveOwnButtons, while hub events write short notices. Night data goes through
 * SetNightData to NightInterrogatorFooter, which writes its prompt into the same footer text the
 * notices use, so the later writer wins. The protection counter is hidden again by each path that
 * ends or resets the night line.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooterRules.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorNightPrompt.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/Container.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

using Services::HubService::Models::InterrogatorGameEventType;
using Services::HubService::Models::InterrogatorNightActionType;
using Role = Domain::Enums::InterrogatorGameRole;

// ---- night line

void NightInterrogatorFooter::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_protectionCounter", _protectionCounter);
}

void NightInterrogatorFooter::InjectDependencies(engine::DiContainer& container) {
    // The service may be missing; Awake then subscribes to nothing and the counter keeps the value
    // SetData gave it. Awake reads this field, so injection has to come first.
    _gameHubService = container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
}

void NightInterrogatorFooter::Awake() {
    if (!_gameHubService) return;
    // The doctor's counter follows the doctor's own marks, never below 0.
    _protected = _gameHubService->markedAsProtectAgainstMafiaShoot.SubscribeScoped([this](std::int64_t, bool protecting) {
        if (!_protectionCounter) return;
        // Despite its name, maxProtectionCount holds what is left here. From 2, a mark gives 1 and
        // taking it back gives 2 again; a mark at 0 would give -1 and is held at 0.
        const int next = _protectionCounter->maxProtectionCount() + (protecting ? -1 : 1);
        _protectionCounter->set_maxProtectionCount(std::max(next, 0));
    });
}

// The handler captures `this`, so the subscription must end with the component.
void NightInterrogatorFooter::OnDestroy() { _protected.Reset(); }

void NightInterrogatorFooter::ResetValues() {
    if (_protectionCounter) _protectionCounter->SetActive(false);
}

bool NightInterrogatorFooter::SetData(Game::FooterText* footerText, const NightModel& model, std::optional<Role> myRole) {
    // Hiding comes first, so a counter shown for an earlier action disappears even when the new
    // action is unknown or is not a protection.
    ResetValues();
    const auto prompt = InterrogatorNightPrompt::Text(model.type, myRole);
    if (!prompt) return false;
    if (footerText) footerText->SetText(*prompt);
    if (model.type == InterrogatorNightActionType::ProtectAgainstMafiaShoot && _protectionCounter) {
        // A record the server left out counts as no protection left.
        const auto doctor = model.protectAgainstMafiaShoot.value_or(NightModel::ProtectAgainstMafiaShootModel{0, false, {}});
        _protectionCounter->SetActive(true);
        _protectionCounter->set_maxProtectionCount(InterrogatorNightPrompt::ProtectionsLeft(doctor));
    }
    return true;
}

// ---- footer

void InterrogatorFooter::BindFields(engine::ui::FieldBinder& binder) {
    GameFooter::BindFields(binder);
    binder.Bind("_nightInterrogatorFooter", _nightInterrogatorFooter);
    _interrogation.Bind(binder);
}

std::optional<Game::Table::FooterDecision> InterrogatorFooter::Decide(const Model& model, std::int64_t myUserId,
                                                                       bool pauseRequested) {
    return InterrogatorFooterRules::Decide(model, myUserId, pauseRequested);
}

const char* InterrogatorFooter::unknownPhaseText() const { return InterrogatorFooterRules::kInvalidEventType; }

// Empty when there is no model or the local user has no seat. An empty optional is unequal to
// every role, and the notices below rely on that.
std::optional<Role> InterrogatorFooter::MyRole() const {
    const auto& m = model();
    if (!m || !m->player) return std::nullopt;
    return m->player->role;
}

void InterrogatorFooter::RegisterOwn() {
    // Dropping the old subscriptions first keeps a second registration from handling one event
    // twice. The interrogation buttons add theirs to this same list, so the clearing must come
    // before their Register too.
    _ownHubEvents.clear();
    _interrogation.Register<Services::HubService::IInterrogatorGameHubService>(
        [this] { return gameHubService().get(); }, _ownHubEvents);
    if (!gameHubService()) return;
    auto& h = *gameHubService();
    _ownHubEvents.push_back(h.mafiaTeamIntroduced.SubscribeScoped(
        [this](const Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel&) {
            const auto& m = model();
            // The event counts only during the introduction night; in another phase, or with no
            // phase known, the footer is left as it is.
            if (m && m->events && m->events->type == InterrogatorGameEventType::IntroductionNightStarted)
                Notice(kMafiaTeam);
        }));
    // A viewer or a moderator holds no role, so reads the mafia's notices.
    _ownHubEvents.push_back(h.mafiaIsIdentifyingTheRole.SubscribeScoped([this] {
        // These two roles get a prompt to choose a player for this action, and the notice would
        // overwrite it.
        const auto role = MyRole();
        if (role != Role::Godfather && role != Role::Nato) Notice(kMafiaIdentifying);
    }));
    _ownHubEvents.push_back(h.mafiaIsTrading.SubscribeScoped([this] {
        // Here only the Godfather chooses, so Nato reads the notice, just as the Trade prompt
        // treats every role but the Godfather as a bystander.
        if (MyRole() != Role::Godfather) Notice(kMafiaTrading);
    }));
}

void InterrogatorFooter::Notice(const char* text) {
    if (_footerText) _footerText->SetText(text);
    ShowFooterTextOnly();
}

void InterrogatorFooter::ApplyOwn(const Game::Table::FooterDecision& d) {
    if (d.hideNightProtectionCounter && _nightInterrogatorFooter) _nightInterrogatorFooter->ResetValues();
    _interrogation.Apply(d);
}

void InterrogatorFooter::SetActiveOwnButtons(const Game::Table::FooterFlags& f) { _interrogation.Show(f); }

// The counter belongs to the night action: it goes with the action's time.
void InterrogatorFooter::NightCleared() {
    if (_nightInterrogatorFooter) _nightInterrogatorFooter->ResetValues();
}

void InterrogatorFooter::ResetOwn() {
    if (_nightInterrogatorFooter) _nightInterrogatorFooter->ResetValues();
}

void InterrogatorFooter::SetNightData(const NightModel& night) {
    const auto& m = model();
    if (!m || !m->player) return;  // night actions are for seated players only
    BeginNightPrompt();
    // False means the action has no prompt, which is logged. The clearing below is scheduled in
    // that case as well, so the night line still ends with the action's time.
    if (_nightInterrogatorFooter && !_nightInterrogatorFooter->SetData(_footerText, night, MyRole()))
        LogError(InterrogatorNightPrompt::kInvalidNightAction);
    ScheduleNightClear(night.remainingSeconds);
}

void InterrogatorFooter::PendModeration(HomePage::HomePage& home) { home.set_interrogatorGameModelService(model()); }

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
