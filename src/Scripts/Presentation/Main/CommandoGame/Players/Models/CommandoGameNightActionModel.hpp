#pragma once
// The Commando table's form of the local player's night action: which action, the server's
// seconds left and in all, and one record per action of which the readers use the one of
// `type`. Made anew from every "DoingNightActionNotified" (ConverToCommandoGameModel), never
// stored. A record exists only when the message carried it, and then with its lists; the
// server's protection counts are kept as sent. In four records `hostage` says the actor was
// taken hostage tonight: the step's timer runs, but there is nobody to choose.

#include "Scripts/Services/HubService/Models/CommandoGameNightEventSignalrActionModel.hpp"

#include <optional>

namespace Mafia::Presentation::Main::CommandoGame::Players::Models {

using HubNight = Services::HubService::Models::CommandoGameNightEventSignalrActionModel;
using Services::HubService::Models::CommandoNightActionType;

// One mafia member's aim: the target and the member's rank as the server numbers it.
using TargetedPlayerModel = HubNight::MafiaAimModel::TargetedPlayerModel;

struct CommandoGameNightActionModel {
    // Every record of this mode has the hub's own shape.
    using CitizenAimModel = HubNight::CitizenAimModel;
    using GiveGunModel = HubNight::GiveGunModel;
    using IdentifyRoleModel = HubNight::IdentifyRoleModel;
    using InvestigateSideModel = HubNight::InvestigateSideModel;
    using MafiaAimModel = HubNight::MafiaAimModel;
    using MafiaIntroduceItSelfModel = HubNight::MafiaIntroduceItSelfModel;
    using ProtectAgainstHostageTakerModel = HubNight::ProtectAgainstHostageTakerModel;
    using ProtectAgainstMafiaShootModel = HubNight::ProtectAgainstMafiaShootModel;
    using SelectActionModel = HubNight::SelectActionModel;
    using TakeHostageModel = HubNight::TakeHostageModel;

    std::optional<CitizenAimModel> citizenAim{};
    std::optional<GiveGunModel> giveGun{};
    std::optional<IdentifyRoleModel> identifyRole{};
    std::optional<InvestigateSideModel> investigateSide{};
    std::optional<MafiaAimModel> mafiaAim{};
    std::optional<MafiaIntroduceItSelfModel> mafiaIntroduceItSelf{};
    std::optional<ProtectAgainstHostageTakerModel> protectAgainstHostageTaker{};
    std::optional<ProtectAgainstMafiaShootModel> protectAgainstMafiaShoot{};
    float remainingSeconds = 0;
    std::optional<SelectActionModel> selectAction{};
    std::optional<TakeHostageModel> takeHostage{};
    float totalSeconds = 0;
    CommandoNightActionType type = CommandoNightActionType::MafiaIntroduce;
};

CommandoGameNightActionModel ConverToCommandoGameModel(const HubNight& message);

}  // namespace Mafia::Presentation::Main::CommandoGame::Players::Models
