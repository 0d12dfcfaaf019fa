#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterPhases.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Voice {

namespace {
using T = InterrogatorVoicePolicy::EventType;
using Game::Table::FooterPhases::PlayerOf;

std::int32_t Type(T type) { return static_cast<std::int32_t>(type); }
}  // namespace

const Game::Table::VoicePhases& InterrogatorVoicePolicy::Phases() {
    static const Game::Table::VoicePhases phases{
        {Type(T::IntroductionNightStarted), Type(T::NightStarted)}, Type(T::GamePauseStarted), Type(T::ShowingRole)};
    return phases;
}

std::optional<std::int64_t> InterrogatorVoicePolicy::Speaker(const Model& model) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    switch (e.type) {
    case T::PlayerIntroductionTurnStarted: return PlayerOf(e.playerIntroductionTurnStartedEvent);
    case T::PlayerTurnStarted: return PlayerOf(e.playerTurnStartedEvent);
    case T::ChallengeStarted: return PlayerOf(e.challengeStartedEvent);
    case T::DefendingStarted: return PlayerOf(e.defendingStartedEvent);
    case T::WillStarted: return PlayerOf(e.willStartedEvent);
    case T::InterrogatedPlayerTurnStarted: return PlayerOf(e.interrogatedPlayerTurnStartedEvent);
    default: return std::nullopt;
    }
}

bool InterrogatorVoicePolicy::BackToGameRoom(EventType type) {
    return type == T::IntroductionNightFinished || type == T::DayStarted || type == T::NightFinished;
}

void InterrogatorVoicePolicy::ApplyState(Game::Table::TableVoiceRouting& routing, const Model& model,
                                         const MayNotSpeak& mayNotSpeak) {
    std::optional<std::int32_t> type;
    if (model.events) type = Type(model.events->type);
    routing.BeginState(type, model.id);
    routing.MuteAll();
    // A speaker the state does not name (a missing record) opens nobody.
    if (const auto speaker = Speaker(model); speaker && *speaker != 0)
        routing.OpenSpeaker(*speaker, !mayNotSpeak || mayNotSpeak(*speaker));
    if (model.events && BackToGameRoom(model.events->type)) routing.SetRoomToGame();
    routing.Reconcile();
}

bool InterrogatorVoicePolicy::Introduce(Game::Table::TableVoiceRouting& routing,
                                        const Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel& team) {
    std::vector<std::int64_t> ids;
    ids.reserve(team.teamPlayers.size());
    for (const auto& member : team.teamPlayers) ids.push_back(member.playerId);
    return routing.TryStartPrivateVoiceSession(team.voiceToken, ids);
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Voice
