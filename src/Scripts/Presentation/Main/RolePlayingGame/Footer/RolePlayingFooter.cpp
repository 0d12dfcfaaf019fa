/*
 * Fills in the mode-specific steps of the shared footer: the rules table decides what the local
 * user sees, and the overrides here pass that decision to the governor button and the
 * interrogation buttons. The night footer is driven separately, by phase changes, by incoming
 * night data and by resets. Hub events add the team introductions, which write straight into the
 * shared text line. Parts are optional, so their uses check for null.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/GovernorButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooterRules.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

using Services::HubService::Models::RolePlayingGameEventType;

void RolePlayingFooter::BindFields(engine::ui::FieldBinder& binder) {
    GameFooter::BindFields(binder);
    binder.Bind("_governorButton", _governorButton);
    binder.Bind("_nightRolePlayingFooter", _nightRolePlayingFooter);
    _interrogation.Bind(binder);
}

std::optional<Game::Table::FooterDecision> RolePlayingFooter::Decide(const Model& model, std::int64_t myUserId,
                                                                      bool pauseRequested) {
    return RolePlayingFooterRules::Decide(model, myUserId, pauseRequested);
}

const char* RolePlayingFooter::unknownPhaseText() const { return RolePlayingFooterRules::kInvalidEventType; }

// The hub is looked up at each click rather than captured, so a click without a service does
// nothing. Clearing the list first drops the subscriptions of an earlier registration, which would
// otherwise run their handlers twice.
void RolePlayingFooter::RegisterOwn() {
    auto hub = [this] { return gameHubService().get(); };
    if (_governorButton)
        _governorButton->onClick = [hub] {
            if (auto* h = hub()) h->CancelTheVote();
        };

    _ownHubEvents.clear();
    _interrogation.Register<Services::HubService::IRolePlayingGameHubService>(hub, _ownHubEvents);
    // The button handlers above are set even without a service; only the direct subscriptions need
    // one now.
    if (!gameHubService()) return;
    auto& h = *gameHubService();
    _ownHubEvents.push_back(h.mafiaCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel&) { TeamIntroduced(kMafiaTeam); }));
    _ownHubEvents.push_back(h.serialKillerCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel&) {
            TeamIntroduced(kKillerTeam);
        }));
}

// A team message is shown only while the current state is the introduction night; one that arrives
// after the phase has moved on must not overwrite the new phase's text.
void RolePlayingFooter::TeamIntroduced(const char* text) {
    const auto& m = model();
    if (!m || !m->events || m->events->type != RolePlayingGameEventType::IntroductionNightStarted) return;
    if (_footerText) _footerText->SetText(text);
    ShowFooterTextOnly();
}

// The night footer's resets at the night's start and end.
void RolePlayingFooter::OnState(const Model& model) {
    if (!_nightRolePlayingFooter || !model.events) return;
    const auto type = model.events->type;
    if (type == RolePlayingGameEventType::IntroductionNightStarted || type == RolePlayingGameEventType::NightStarted)
        _nightRolePlayingFooter->ResetValues();
    if (type == RolePlayingGameEventType::NightFinished) _nightRolePlayingFooter->DeactiveConvertAndTradeIcon();
}

void RolePlayingFooter::ApplyOwn(const Game::Table::FooterDecision& d) {
    // An empty governorCanVote leaves the button as it was; only an explicit true or false changes
    // it.
    if (d.governorCanVote && _governorButton) _governorButton->SetCanVote(*d.governorCanVote);
    _interrogation.Apply(d);
}

void RolePlayingFooter::SetActiveOwnButtons(const Game::Table::FooterFlags& f) {
    if (_governorButton) _governorButton->SetActive(f.governor);
    _interrogation.Show(f);
}

void RolePlayingFooter::NightCleared() {
    if (_nightRolePlayingFooter) _nightRolePlayingFooter->ResetValues();
}

void RolePlayingFooter::ResetOwn() {
    if (_nightRolePlayingFooter) {
        _nightRolePlayingFooter->ResetValues();
        _nightRolePlayingFooter->DeactiveConvertAndTradeIcon();
    }
}

void RolePlayingFooter::SetNightData(const NightModel& night) {
    const auto& m = model();
    if (!m || !m->player) return;  // night actions are for seated players only
    BeginNightPrompt();
    if (_nightRolePlayingFooter) {
        // True only when a row has both the user's id and the dead flag; a user with no row counts
        // as not dead.
        const bool dead = m->players.end() != std::find_if(m->players.begin(), m->players.end(),
                                                           [me = MyUserId()](const auto& row) {
                                                               return row.id == me && row.isDead;
                                                           });
        _nightRolePlayingFooter->SetData(_footerText, night, m->player->role, dead);
    }
    // The clearing is scheduled from the model's remaining seconds, even when no night footer is
    // bound, because the prompt also occupies the shared footer.
    ScheduleNightClear(night.remainingSeconds);
}

void RolePlayingFooter::PendModeration(HomePage::HomePage& home) { home.set_rolePlayingGameModelService(model()); }

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
