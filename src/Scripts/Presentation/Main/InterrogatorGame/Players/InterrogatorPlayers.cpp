#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Players/NightInterrogatorPlayers.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

using Game::Table::SeatAction;
using Game::Table::SeatPhase;

void InterrogatorPlayers::FillSeatData(InterrogatorPlayer& seat, const Model::PlayerModel& row) {
    const bool mine = _model->player && row.id == myUserId();
    seat.SetDataPlayer(std::make_shared<Models::InterrogatorPlayerDataModel>(MapPlayerModelToPlayerDataModel(row)),
                       mine && _model->player->traded, _model->player.has_value());
}

std::optional<SeatPhase> InterrogatorPlayers::Decide(const Model& model) {
    auto phase = SeatPhaseOf(*model.events);
    // The decision counts down on the Interrogator's own seat only.
    if (phase && phase->action == SeatAction::OwnTimer &&
        !(model.player && model.player->role == InterrogatorGameRole::Interrogator))
        phase->action = SeatAction::None;
    return phase;
}

void InterrogatorPlayers::ShowRoleExtras(InterrogatorPlayer& seat, const RoleRow& row, bool active) {
    seat.set_traded(active && row.traded);
}

void InterrogatorPlayers::NightReset() {
    if (_night) _night->ResetValues();
}

// The dialog closes with the taps: an open role guess would still send.
void InterrogatorPlayers::EndOwnNight() {
    if (!_night) return;
    _night->ResetValues();
    _night->ResetAllToDefault();
}

void InterrogatorPlayers::SetNightDataPlayers(const Models::InterrogatorGameNightActionModel& model) {
    if (model.type == Models::InterrogatorNightActionType::MafiaIntroduceItself && model.mafiaIntroduceItSelf)
        IntroduceMafia(*model.mafiaIntroduceItSelf);
    // A moderator or a spectator has no night of its own, nor has a seat that cannot act.
    if (!_night || !_model || !_model->player) return;
    if (!BeginOwnNight()) return;
    _night->SetData(_players, model, _model->player->role);
}

// ---- the night marks the hub reports between states -------------------------------------------

void InterrogatorPlayers::AwakeSeats() {
    _night = gameObject().GetComponent<NightInterrogatorPlayers>();
    AddNightMarkReactions();
    if (!_gameHubService) return;
    auto& hub = *_gameHubService;
    auto& subs = _hubSubscriptions;
    using Id = std::int64_t;
    Game::Table::AddInterrogationVoteReaction(subs, *this, hub.votedForInterrogatedPlayerToGoOut);

    // Not for moderators: a mark moves to its newest seat, which grows.
    for (auto [event, icon] : {std::pair{&HubService::markedAsFraude, Icon::fraud},
                               std::pair{&HubService::markedAsResearch, Icon::research}})
        subs.push_back((hub.*event).SubscribeScoped([this, icon = icon](Id id, bool active) {
            if (!AmIModerator()) MoveMark(id, icon, active);
        }));
    subs.push_back(hub.markedAsInterrogate.SubscribeScoped([this](Id id, bool active) {
        if (AmIModerator()) return;
        SetMark(id, Icon::interrogator, active);
        if (auto* seat = GetPlayer(id); seat && !active) seat->Small();
    }));
    subs.push_back(hub.markedAsTrade.SubscribeScoped([this](Id id, bool isMafia, bool trade) {
        if (!AmIModerator()) MoveMark(id, isMafia ? Icon::tradeTeamate : Icon::nextTradeTeamate, trade);
    }));
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
