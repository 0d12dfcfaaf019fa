#pragma once
// Who is heard at the Interrogator table, as the mode's data over the rule every table shares
// (Game::Table::TableVoiceRouting): the mafia team talks in its own room at the introduction
// night and at every night, the moderator's pause follows the server's voice data, nobody is
// heard while the roles are shown, and by day every seated voice is heard while only the
// speaker of a speaking turn sends. The room goes back to the game's at the end of the
// introduction night, at the day's start and at the night's end. The seat manager runs the
// state's steps after it has filled its seats, and hands the team introductions here.

#include "Scripts/Presentation/Main/Game/Table/TableVoiceRouting.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace Mafia::Presentation::Main::InterrogatorGame::Voice {

struct InterrogatorVoicePolicy {
    using Model = Services::Game::Models::InterrogatorGameModelService;
    using EventType = Services::HubService::Models::InterrogatorGameEventType;
    // Whether the user's seat may not speak (dead, gone, or without a seat).
    using MayNotSpeak = std::function<bool(std::int64_t userId)>;

    static const Game::Table::VoicePhases& Phases();
    // The speaker of a state's speaking turn: the introduction turns, the day's turns, the
    // challenges, the defence, the will and the interrogated players' turns; none otherwise
    // (the interrogation vote and the Interrogator's decision open no microphone).
    static std::optional<std::int64_t> Speaker(const Model& model);
    // The phases after which the room is the game's again.
    static bool BackToGameRoom(EventType type);

    // A state's voice steps, in order: the private session kept only through repeats of the
    // same night, everyone muted, the speaker opened, the game's room, then the reconcile.
    static void ApplyState(Game::Table::TableVoiceRouting& routing, const Model& model, const MayNotSpeak& mayNotSpeak);
    // The mafia team's introduction: its members talk in the token's room. Nothing outside the
    // private phases or without members; true when the session started.
    static bool Introduce(Game::Table::TableVoiceRouting& routing,
                          const Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel& team);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Voice
