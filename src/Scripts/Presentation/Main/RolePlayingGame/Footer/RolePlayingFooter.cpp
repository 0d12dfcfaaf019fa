#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"

#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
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
    binder.Bind("_firstPlayerInVotingButton", _firstPlayerInVotingButton);
    binder.Bind("_secondPlayerInVotingButton", _secondPlayerInVotingButton);
    binder.Bind("_acceptToInterrogatedButton", _acceptToInterrogatedButton);
    binder.Bind("_rejectToInterrogatedgButton", _rejectToInterrogatedgButton);
}

std::optional<Game::Table::FooterDecision> RolePlayingFooter::Decide(const Model& model, std::int64_t myUserId,
                                                                      bool pauseRequested) {
    return RolePlayingFooterRules::Decide(model, myUserId, pauseRequested);
}

const char* RolePlayingFooter::unknownPhaseText() const { return RolePlayingFooterRules::kInvalidEventType; }

void RolePlayingFooter::RegisterOwn() {
    auto hub = [this] { return gameHubService().get(); };
    if (_governorButton)
        _governorButton->onClick = [hub] {
            if (auto* h = hub()) h->CancelTheVote();
        };
    for (auto* voting : {_firstPlayerInVotingButton, _secondPlayerInVotingButton})
        if (voting)
            voting->onClick = [hub](std::int64_t id) {
                if (auto* h = hub()) h->VoteForInterrogatedPlayerToGoOut(id);
            };
    if (_acceptToInterrogatedButton)
        _acceptToInterrogatedButton->onClick = [hub] {
            if (auto* h = hub()) h->AcceptDoingInterrogateVoting();
        };
    if (_rejectToInterrogatedgButton)
        _rejectToInterrogatedgButton->onClick = [hub] {
            if (auto* h = hub()) h->RejectDoingInterrogateVoting();
        };

    _ownHubEvents.clear();
    if (!gameHubService()) return;
    auto& h = *gameHubService();
    _ownHubEvents.push_back(h.votedForInterrogatedPlayerToGoOut.SubscribeScoped([this](std::int64_t id) {
        if (_firstPlayerInVotingButton) _firstPlayerInVotingButton->ReceiveVote(id);
        if (_secondPlayerInVotingButton) _secondPlayerInVotingButton->ReceiveVote(id);
    }));
    _ownHubEvents.push_back(h.mafiaCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel&) { TeamIntroduced(kMafiaTeam); }));
    _ownHubEvents.push_back(h.serialKillerCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel&) {
            TeamIntroduced(kKillerTeam);
        }));
}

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
    if (d.governorCanVote && _governorButton) _governorButton->SetCanVote(*d.governorCanVote);
    if (d.firstVotingPlayer && _firstPlayerInVotingButton)
        _firstPlayerInVotingButton->Init(d.firstVotingPlayer->id, d.firstVotingPlayer->number);
    if (d.secondVotingPlayer && _secondPlayerInVotingButton)
        _secondPlayerInVotingButton->Init(d.secondVotingPlayer->id, d.secondVotingPlayer->number);
}

void RolePlayingFooter::SetActiveOwnButtons(const Game::Table::FooterFlags& f) {
    auto show = [](auto* widget, bool on) {
        if (widget) widget->SetActive(on);
    };
    show(_governorButton, f.governor);
    show(_firstPlayerInVotingButton, f.firstPlayerInVoting);
    show(_secondPlayerInVotingButton, f.secondPlayerInVoting);
    show(_acceptToInterrogatedButton, f.acceptToInterrogated);
    show(_rejectToInterrogatedgButton, f.rejectToInterrogated);
    auto resetHidden = [](auto* widget, bool on) {
        if (widget && !on) widget->ResetValues();
    };
    resetHidden(_firstPlayerInVotingButton, f.firstPlayerInVoting);
    resetHidden(_secondPlayerInVotingButton, f.secondPlayerInVoting);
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
        const bool dead = m->players.end() != std::find_if(m->players.begin(), m->players.end(),
                                                           [me = MyUserId()](const auto& row) {
                                                               return row.id == me && row.isDead;
                                                           });
        _nightRolePlayingFooter->SetData(_footerText, night, m->player->role, dead);
    }
    ScheduleNightClear(night.remainingSeconds);
}

void RolePlayingFooter::PendModeration(HomePage::HomePage& home) { home.set_rolePlayingGameModelService(model()); }

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
