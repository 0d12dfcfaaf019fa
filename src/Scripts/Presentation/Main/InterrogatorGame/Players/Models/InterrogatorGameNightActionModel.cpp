/*
 * Copies one night message from the hub into the table's own model. Records of the same shape are
 * assigned whole, empty ones included; the other four are rebuilt when the message has them, so an
 * absent record stays absent.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"

#include "Scripts/Services/Game/ServerNumbers.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players::Models {

InterrogatorGameNightActionModel ConverToInterrogatorGameModel(const HubNight& message) {
    InterrogatorGameNightActionModel model;
    model.type = message.type;
    model.totalSeconds = message.totalSeconds;
    model.remainingSeconds = message.remainingSeconds;
    // Works on the model and not on the message, so both times must be copied before it.
    Services::Game::BoundTimerOf(model);
    model.identifyRole = message.identifyRole;
    model.investigateSide = message.investigateSide;
    model.mafiaAim = message.mafiaAim;
    model.mafiaIntroduceItSelf = message.mafiaIntroduceItSelf;
    model.selectAction = message.selectAction;
    model.trade = message.trade;
    // The limit of one is set here and not read from the message.
    if (message.protectAgainstMafiaShoot)
        model.protectAgainstMafiaShoot = InterrogatorGameNightActionModel::ProtectAgainstMafiaShootModel{
            .maxProtectionCount = 1,
            .possibleToSaveHimSelf = message.protectAgainstMafiaShoot->possibleToSaveHimSelf,
            .protectedPlayerIds = message.protectAgainstMafiaShoot->protectedPlayerIds};
    // Two levels can be empty: no record at all, or a record whose player id is none.
    if (message.fraud) model.fraud = InterrogatorGameNightActionModel::FraudModel{message.fraud->FraudingPlayerId};
    if (message.interrogate)
        model.interrogate = InterrogatorGameNightActionModel::InterrogateModel{message.interrogate->InterrogatedPlayerIds};
    if (message.research) model.research = InterrogatorGameNightActionModel::ResearchModel{message.research->ResearchingPlayerId};
    return model;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players::Models
