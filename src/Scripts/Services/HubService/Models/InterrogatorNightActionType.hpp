#pragma once
// The night action that is due in an Interrogator game; each has its state object in the night
// notice. Travels as its integer; values outside the list are kept as they come.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class InterrogatorNightActionType : std::int32_t {
    MafiaIntroduceItself = 0,      // the mafia team
    Trade = 1,                     // Godfather
    MafiaAim = 2,                  // the mafia team
    IdentifyTheRole = 3,           // Godfather or Nato
    SelectAction = 4,              // the mafia team
    Fraud = 5,                     // Fraudster
    ProtectAgainstMafiaShoot = 6,  // Doctor
    InvestigateSide = 7,           // Detective
    Interrogate = 8,               // Interrogator
    Research = 9,                  // Researcher
};

}  // namespace Mafia::Services::HubService::Models
