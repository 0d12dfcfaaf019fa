#pragma once
// The night action that is the receiving RolePlaying player's now. Each action but the three
// team communications (25 to 27) has a state object of its own in the night action message.
// Travels as its integer; values outside the list are kept as they come.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class RolePlayingGameNightActionType : std::int32_t {
    InvestigateByCop = 0,
    InvestigateByMentalist = 1,
    InvestigateByMortician = 2,
    InvestigateByNeapolitan = 3,
    InvestigateByVanillaCop = 4,
    BlockRole = 5,
    CorruptGun = 6,
    GiveArmor = 7,
    GiveGun = 8,
    Hypnotize = 9,
    Imprison = 10,
    LinkByCupid = 11,
    Masonize = 12,
    ProtectAgainstShot = 13,
    Revive = 14,
    SelectPlayersByNostradamus = 15,
    Sew = 16,
    ShotByMafia = 17,
    ShotBySerialKiller = 18,
    ShotByStrongman = 19,
    ShotByVigilante = 20,
    Silence = 21,
    Trade = 22,
    Track = 23,
    Watch = 24,
    MafiaCommunication = 25,
    SerialKillerCommunication = 26,
    MasonCommunication = 27,
    ShotByMafiaStrongman = 28,
    ProtectAgainShotByMafiaDoctor = 29,
    Convert = 30,
    Priest = 31,
    GuessRole = 32,
    ShotByCommando = 33,
    ProtectAgainstRoleblocker = 34,
    Fraud = 35,
    InvestigateByJournalist = 36,
    Interrogate = 37,
    Research = 38,
};

}  // namespace Mafia::Services::HubService::Models
