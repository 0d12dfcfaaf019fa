#pragma once
// The conversion of a game snapshot, as the REST game details return it and the game hubs push
// it, into the mode's game-state model: one conversion per mode, used by the game service (the
// REST form) and by the game tables (the push form) alike. The forms differ in three things
// only, which the caller passes as a SnapshotConversionForm.
//
// The conversion never changes its input and shares nothing with it: every list is a new list
// in the wire's order, every record a new record. A snapshot without `player`, `moderator`,
// `game.event` or a phase record gives none there; a list the server left out gives an empty
// list. The status query's voteNeededCount is the number of living players. The phase's timer
// is bounded as ServerNumbers.hpp says (a timer past its range reads as none).

#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"

#include <memory>

namespace Mafia::Services::Game {

struct SnapshotConversionForm {
    bool isAudioOn = false;         // the model comes from a live push: the narrator's sounds play
    bool copyVoiceEndpoint = true;  // hostAddress and port are taken from the snapshot
    // gameType is taken from the model held before (the game service's current model of the
    // mode), when that model is of the same game; otherwise it stays unset.
    bool carryGameType = false;

    // The game service's fetch: audio off, the voice endpoint filled, no game type yet.
    static constexpr SnapshotConversionForm Rest() { return {false, true, false}; }
    // A table's push: audio on, no voice endpoint, the game type carried over.
    static constexpr SnapshotConversionForm Push() { return {true, false, true}; }
};

// `held` is the model the game service holds for the mode now, or null; only the push form
// reads it, for its gameType.
std::shared_ptr<Models::RolePlayingGameModelService> ConvertToRolePlayingGameModel(
    const HubService::Models::RolePlayingGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::RolePlayingGameModelService* held = nullptr);

std::shared_ptr<Models::InterrogatorGameModelService> ConvertToInterrogatorGameModel(
    const HubService::Models::InterrogatorGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::InterrogatorGameModelService* held = nullptr);

std::shared_ptr<Models::CommandoGameModelService> ConverToCommandoGameModel(
    const HubService::Models::CommandoGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::CommandoGameModelService* held = nullptr);

}  // namespace Mafia::Services::Game
