/*
 * Copies the hub's night message field by field into the table's own night action, so a record the
 * message lacks stays empty.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Players::Models {

CommandoGameNightActionModel ConverToCommandoGameModel(const HubNight& message) {
    // The initialisers follow the struct's declaration order, as C++ requires. A field added to
    // the struct but not listed here would silently keep its default.
    return {.citizenAim = message.citizenAim,
            .giveGun = message.giveGun,
            .identifyRole = message.identifyRole,
            .investigateSide = message.investigateSide,
            .mafiaAim = message.mafiaAim,
            .mafiaIntroduceItSelf = message.mafiaIntroduceItSelf,
            .protectAgainstHostageTaker = message.protectAgainstHostageTaker,
            .protectAgainstMafiaShoot = message.protectAgainstMafiaShoot,
            .remainingSeconds = message.remainingSeconds,
            .selectAction = message.selectAction,
            .takeHostage = message.takeHostage,
            .totalSeconds = message.totalSeconds,
            .type = message.type};
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players::Models
