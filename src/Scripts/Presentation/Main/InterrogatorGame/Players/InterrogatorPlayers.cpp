#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/NightInterrogatorPlayers.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

using Game::Table::SeatAction;
using Game::Table::SeatPhase;
using ET = Services::HubService::Models::InterrogatorGameEventType;
using Icon = InterrogatorPlayerActionViewer::Icon;

const Game::Table::VoicePhases& InterrogatorSeatTraits::VoicePhases() {
    static const Game::Table::VoicePhases phases{
        {static_cast<std::int32_t>(ET::IntroductionNightStarted), static_cast<std::int32_t>(ET::NightStarted)},
        static_cast<std::int32_t>(ET::GamePauseStarted), static_cast<std::int32_t>(ET::ShowingRole)};
    return phases;
}

void InterrogatorPlayers::BindFields(engine::ui::FieldBinder& binder) {
    BindModerators(binder);
    engine::GameObject* seats = nullptr;
    binder.Bind("_seats", seats);
    _players = SeatsOf(seats);
}

void InterrogatorPlayers::FillSeatData(InterrogatorPlayer& seat, const Model::PlayerModel& row) {
    const bool mine = _model->player && row.id == myUserId();
    seat.SetDataPlayer(std::make_shared<Models::InterrogatorPlayerDataModel>(MapPlayerModelToPlayerDataModel(row)),
                       mine && _model->player->traded, _model->player.has_value());
}

bool InterrogatorPlayers::GiftBlockedPhase(EventType type) const {
    const Models::InterrogatorPlayerDataModel alive;
    return GiftsBlocked(type, &alive);
}

std::optional<SeatPhase> InterrogatorPlayers::Decide(const Model& model) {
    auto phase = SeatPhaseOf(*model.events);
    // The decision counts down on the Interrogator's own seat only.
    if (phase && phase->action == SeatAction::OwnTimer &&
        !(model.player && model.player->role == InterrogatorGameRole::Interrogator))
        phase->action = SeatAction::None;
    return phase;
}

std::int32_t InterrogatorPlayers::RingSize() const { return kSeatCount; }

void InterrogatorPlayers::ShowRoleExtras(InterrogatorPlayer& seat, const RoleRow& row, bool active) {
    seat.set_traded(active && row.traded);
}

void InterrogatorPlayers::NightReset() {
    if (_night) _night->ResetValues();
}

void InterrogatorPlayers::OwnSeatDied() {
    if (_night) _night->ResetAllToDefault();
}

void InterrogatorPlayers::IntroduceMafia(
    const Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel& m) {
    IntroduceTeam(m.voiceToken, m.teamPlayers, [](const auto& p) { return p.playerId; });
}

void InterrogatorPlayers::SetNightDataPlayers(const Models::InterrogatorGameNightActionModel& model) {
    if (model.type == Models::InterrogatorNightActionType::MafiaIntroduceItself && model.mafiaIntroduceItSelf)
        IntroduceMafia(*model.mafiaIntroduceItSelf);
    // A moderator or a spectator has no night of its own.
    if (!_night || !_model || !_model->player) return;
    ClearSeatClicks();
    _night->SetData(_players, model, _model->player->role);
}

// ---- the night marks the hub reports between states -------------------------------------------

void InterrogatorPlayers::AwakeSeats() {
    _night = gameObject().GetComponent<NightInterrogatorPlayers>();
    if (!_gameHubService) return;
    auto& hub = *_gameHubService;
    auto& subs = _hubSubscriptions;
    using Id = std::int64_t;
    Game::Table::AddInterrogationVoteReaction(subs, *this, hub.votedForInterrogatedPlayerToGoOut);
    subs.push_back(hub.mafiaTeamIntroduced.SubscribeScoped([this](const auto& m) { IntroduceMafia(m); }));

    // Not for moderators: a mark moves to its newest seat, which grows.
    const auto clear = [this](Icon icon) {
        for (auto* seat : _players) {
            if (!seat->actionView() || !seat->actionView()->isActive(icon)) continue;
            seat->actionView()->SetIcon(icon, false);
            seat->Small();
        }
    };
    const auto mark = [this](Id id, Icon icon, bool value) {
        auto* seat = GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        seat->actionView()->SetIcon(icon, value);
        if (value) seat->Big();
    };
    for (auto [event, icon] : {std::pair{&HubService::markedAsFraude, Icon::fraud},
                               std::pair{&HubService::markedAsResearch, Icon::research},
                               std::pair{&HubService::markedAsProtectAgainstMafiaShoot, Icon::doctor}})
        subs.push_back((hub.*event).SubscribeScoped([this, clear, mark, icon = icon](Id id, bool active) {
            if (AmIModerator()) return;
            clear(icon);
            mark(id, icon, active);
        }));
    subs.push_back(hub.markedAsInterrogate.SubscribeScoped([this, mark](Id id, bool active) {
        if (AmIModerator()) return;
        mark(id, Icon::interrogator, active);
        if (auto* seat = GetPlayer(id); seat && !active) seat->Small();
    }));
    subs.push_back(hub.markedAsTrade.SubscribeScoped([this, clear, mark](Id id, bool isMafia, bool trade) {
        if (AmIModerator()) return;
        const auto icon = isMafia ? Icon::tradeTeamate : Icon::nextTradeTeamate;
        clear(icon);
        mark(id, icon, trade);
    }));
    subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this, clear, mark](Id id, std::int32_t rank, bool aiming) {
        if (AmIModerator()) return;
        if (rank < 1 || rank > 4) return;  // another rank clears nothing and marks nothing
        const auto icon = InterrogatorPlayerActionViewer::ShootIcon(rank);
        clear(icon);
        if (aiming) mark(id, icon, true);
    }));
    subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this](Id id, InterrogatorGameRole role, std::int32_t rank) {
        if (AmIModerator()) return;
        for (auto* seat : _players) {
            if (auto* view = seat->actionView() ? seat->actionView()->natoView() : nullptr) view->HideIdentifyTheRole(rank);
            seat->Small();
        }
        if (auto* seat = GetPlayer(id); seat && seat->actionView()) {
            if (!seat->actionView()->ShowIdentifyTheRole(role, rank)) return Log(InterrogatorNatoActionView::kRoleNotFound);
            seat->Big();
        }
    }));
    subs.push_back(hub.sideInvestigated.SubscribeScoped([this](Id id, bool shownAsMafia) {
        if (AmIModerator()) return;
        auto* seat = GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        if (shownAsMafia)
            seat->actionView()->ActiveLikeIconForDetactive();
        else
            seat->actionView()->ActiveDislikeIconForDetactive();
        seat->Big();
    }));
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
