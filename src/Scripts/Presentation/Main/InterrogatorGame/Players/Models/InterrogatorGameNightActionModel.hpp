#pragma once
// The Interrogator table's form of the local player's night action: which action, the server's
// seconds left and in all, and one record per action of which the readers use the one of
// `type`. Made anew from every "DoingNightActionNotified" (ConverToInterrogatorGameModel), never
// stored. A record exists only when the message carried it (whatever `type` says), and a record
// that exists always has its lists; an id or an answer the server left out stays none. The
// records whose shape is the hub's are the hub's records.

#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorNightActionType.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::InterrogatorGame::Players::Models {

using Domain::Enums::InterrogatorGameMafiaActionType;
using Domain::Enums::InterrogatorGameRole;
using Services::HubService::Models::InterrogatorNightActionType;

namespace Hub = Services::HubService::Models;
using HubNight = Hub::InterrogatorGameNightEventSignalrActionModel;

// One mafia member's aim: the target and the member's rank as the server numbers it.
using TargetedPlayerModel = Hub::MafiaNightActionShapes::MafiaAimModel::TargetedPlayerModel;

struct InterrogatorGameNightActionModel {
    // The records the hub sends in the table's own shape are the hub's records.
    using IdentifyRoleModel = HubNight::IdentifyRoleModel;
    using InvestigateSideModel = HubNight::InvestigateSideModel;
    using MafiaAimModel = HubNight::MafiaAimModel;
    using MafiaIntroduceItSelfModel = HubNight::MafiaIntroduceItSelfModel;
    using SelectActionModel = HubNight::SelectActionModel;
    using TradeModel = HubNight::TradeModel;

    struct FraudModel {
        std::optional<std::int64_t> fraudingPlayerId{};  // none: nobody chosen yet
    };
    struct InterrogateModel {
        std::vector<std::int64_t> interrogatedPlayerIds{};
    };
    struct ProtectAgainstMafiaShootModel {
        std::int32_t maxProtectionCount = 1;  // always one player in this mode
        bool possibleToSaveHimSelf = false;
        std::vector<std::int64_t> protectedPlayerIds{};
    };
    struct ResearchModel {
        std::optional<std::int64_t> researchingPlayerId{};  // none: nobody chosen yet
    };

    float totalSeconds = 0;
    float remainingSeconds = 0;
    std::optional<FraudModel> fraud{};
    std::optional<IdentifyRoleModel> identifyRole{};
    std::optional<InterrogateModel> interrogate{};
    std::optional<InvestigateSideModel> investigateSide{};
    std::optional<MafiaAimModel> mafiaAim{};
    std::optional<MafiaIntroduceItSelfModel> mafiaIntroduceItSelf{};
    std::optional<ProtectAgainstMafiaShootModel> protectAgainstMafiaShoot{};
    std::optional<ResearchModel> research{};
    std::optional<SelectActionModel> selectAction{};
    std::optional<TradeModel> trade{};
    InterrogatorNightActionType type = InterrogatorNightActionType::MafiaIntroduceItself;
};

InterrogatorGameNightActionModel ConverToInterrogatorGameModel(
    const HubNight& message);

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players::Models
