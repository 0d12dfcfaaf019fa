/*
 * Shows the footer's text for the current phase and, during a night action, the prompt with its
 * counter of protections left. The wording and the choice of what to show come from
 * CommandoFooterRules; the code here applies the results and listens to the hub. CommandoFooter
 * drives NightCommandoFooter, which fills the shared text and owns the counter. The counter is
 * hidden again when a decision asks for it, when the night action is cleared and when the footer
 * resets.
 */
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooterRules.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "engine/Container.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::CommandoGame::Footer {

using Services::HubService::Models::CommandoGameEventType;
using Role = Domain::Enums::CommandoGameRole;

// ---- night line

void NightCommandoFooter::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_protectionCounter", _protectionCounter);
}

void NightCommandoFooter::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void NightCommandoFooter::Awake() {
    // Injection has to come before this. Without a hub the counter keeps the number SetData gave
    // it.
    if (!_gameHubService) return;
    // The guard's and the doctor's marks move the one counter alike, never below 0.
    const auto follow = [this](std::int64_t, bool protecting) {
        if (!_protectionCounter) return;
        // From 2, a new mark gives 1 and taking it back gives 2 again. From 0, a further mark
        // would give -1 and is held at 0.
        const int next = _protectionCounter->maxProtectionCount() + (protecting ? -1 : 1);
        _protectionCounter->set_maxProtectionCount(std::max(next, 0));
    };
    _protected.push_back(_gameHubService->markedAsProtectAgainstMafiaShoot.SubscribeScoped(follow));
    _protected.push_back(_gameHubService->markedAsProtectAgainstHostageTaker.SubscribeScoped(follow));
}

// The handlers capture `this`, so the subscriptions must end before the object does.
void NightCommandoFooter::OnDestroy() { _protected.clear(); }

void NightCommandoFooter::ResetValues() {
    if (_protectionCounter) _protectionCounter->SetActive(false);
}

bool NightCommandoFooter::SetData(Game::FooterText* footerText, const NightModel& model) {
    // Hidden first, so a prompt without a count does not keep the counter of the one before.
    ResetValues();
    const auto line = CommandoFooterRules::NightPrompt(model);
    // False tells the caller that the rules have no prompt for this action; the text is left as it
    // was.
    if (!line) return false;
    if (footerText) footerText->SetText(line->text);
    // Tests whether a count is present, not its value: 0 protections left still shows the counter.
    if (line->protectionsLeft && _protectionCounter) {
        _protectionCounter->SetActive(true);
        _protectionCounter->set_maxProtectionCount(*line->protectionsLeft);
    }
    return true;
}

// ---- footer

void CommandoFooter::BindFields(engine::ui::FieldBinder& binder) {
    GameFooter::BindFields(binder);
    binder.Bind("_nightCommandoFooter", _nightCommandoFooter);
}

std::optional<Game::Table::FooterDecision> CommandoFooter::Decide(const Model& model, std::int64_t myUserId,
                                                                   bool pauseRequested) {
    return CommandoFooterRules::Decide(model, myUserId, pauseRequested);
}

const char* CommandoFooter::unknownPhaseText() const { return CommandoFooterRules::kInvalidEventType; }

void CommandoFooter::RegisterOwn() {
    // Dropping the old subscriptions first keeps a second registration from handling each event
    // twice, and leaves none behind when there is no hub.
    _ownHubEvents.clear();
    if (!gameHubService()) return;
    auto& h = *gameHubService();
    _ownHubEvents.push_back(h.mafiaTeamIntroduced.SubscribeScoped(
        [this](const Services::HubService::Models::MafiaIntroduceItSelfCommandoSignalrModel&) {
            // The model is read when the event arrives, not when subscribing, and the notice
            // appears only while the introduction night is the current phase.
            const auto& m = model();
            if (m && m->events && m->events->type == CommandoGameEventType::IntroductionNightStarted) Notice(kMafiaTeam);
        }));
    // A viewer or a moderator holds no role, so reads the mafia's notice.
    _ownHubEvents.push_back(h.mafiaIsIdentifyingTheRole.SubscribeScoped([this] {
        const auto& m = model();
        const auto role = m && m->player ? std::optional(m->player->role) : std::nullopt;
        // An empty optional differs from both roles, so a missing player passes this test without
        // a case of its own.
        if (role != Role::Godfather && role != Role::Nato) Notice(kMafiaIdentifying);
    }));
}

void CommandoFooter::Notice(const char* text) {
    if (_footerText) _footerText->SetText(text);
    ShowFooterTextOnly();
}

void CommandoFooter::ApplyOwn(const Game::Table::FooterDecision& d) {
    if (d.hideNightProtectionCounter && _nightCommandoFooter) _nightCommandoFooter->ResetValues();
}

// The counter belongs to the night action: it goes with the action's time.
void CommandoFooter::NightCleared() {
    if (_nightCommandoFooter) _nightCommandoFooter->ResetValues();
}

void CommandoFooter::ResetOwn() {
    if (_nightCommandoFooter) _nightCommandoFooter->ResetValues();
}

void CommandoFooter::SetNightData(const NightModel& night) {
    const auto& m = model();
    if (!m || !m->player) return;  // night actions are for seated players only
    BeginNightPrompt();
    // SetData runs inside the condition: it does the display work, and its result only decides
    // whether the unknown action is logged.
    if (_nightCommandoFooter && !_nightCommandoFooter->SetData(_footerText, night))
        LogError(CommandoFooterRules::kInvalidNightAction);
    // Also runs after an unknown action, so the night state begun above still gets its end.
    ScheduleNightClear(night.remainingSeconds);
}

void CommandoFooter::PendModeration(HomePage::HomePage& home) { home.set_commandoGameModelService(model()); }

}  // namespace Mafia::Presentation::Main::CommandoGame::Footer
