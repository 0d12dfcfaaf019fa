#pragma once
// The night action that is due in a Commando game; each has its state object in the night
// notice. Travels as its integer; values outside the list are kept as they come.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class CommandoNightActionType : std::int32_t {
    MafiaIntroduce = 0,              // the mafia team
    TakeHostage = 1,                 // HostageTaker
    MafiaAim = 2,                    // the mafia team
    IdentifyTheRole = 3,             // the mafia team
    SelectAction = 4,                // the mafia team, between shooting and guessing a role
    ProtectAgainstHostageTaker = 5,  // Guard
    ProtectAgainstMafiaShoot = 6,    // Doctor
    CitizenAim = 7,                  // Commando
    GiveGuns = 8,                    // Rifleman
    InvestigateSide = 9,             // Detective
};

}  // namespace Mafia::Services::HubService::Models
