#pragma once
// The RolePlaying night action message ("DoingNightActionNotified"): which night action is the
// receiving player's now, how long it has, and that action's whole state so far. Only the
// state object that belongs to `type` is sent (none for the three team communications).
// Read only; each message replaces what an earlier one said.
//
// The action states fall into a few shapes, each field meaning the same wherever it stands:
// `blocked` the player is held hostage this night; `targetPlayerId` (none: nobody chosen yet,
// 0 is user 0) and `targetPlayerIds` the targets chosen so far; `shownAs...` the result of the
// investigation of the target. Actions of one shape are one template told apart by a tag, so
// that every action keeps a type of its own.
//
// Lists: four start out empty when their key is absent (Guard's targets, Tracker's and
// Watcher's shown players, RoleGuesser's available roles); every other list is none when
// absent, apart from an empty one.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightActionType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Services::HubService::Models {

namespace NightActionShapes {

template <class Tag>
struct TargetActionResponse {
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(TargetActionResponse, (), (targetPlayerId), (), ())
};

template <class Tag>
struct BlockedTargetActionResponse {
    bool blocked = false;
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(BlockedTargetActionResponse, (), (blocked, targetPlayerId), (), ())
};

template <class Tag>
struct BlockedTargetsActionResponse {
    bool blocked = false;
    std::optional<std::vector<std::int64_t>> targetPlayerIds{};
    BOOST_DESCRIBE_CLASS(BlockedTargetsActionResponse, (), (blocked, targetPlayerIds), (), ())
};

// Whether the target was shown as mafia.
template <class Tag>
struct MafiaInvestigationActionResponse {
    bool blocked = false;
    std::optional<bool> shownAsMafia{};  // has a value whenever targetPlayerId has one
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(MafiaInvestigationActionResponse, (), (blocked, shownAsMafia, targetPlayerId), (), ())
};

// What the players the action follows were seen with.
template <class Tag>
struct SeenPlayersActionResponse {
    bool blocked = false;
    std::vector<std::int64_t> shownPlayerIds{};  // empty when absent
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(SeenPlayersActionResponse, (), (blocked, shownPlayerIds, targetPlayerId), (), ())
};

}  // namespace NightActionShapes

// One shot of a team: the shooter's rank (1 to 5) and its target.
struct SharedShotAction {
    std::int32_t rank = 0;
    std::int64_t targetPlayerId = 0;
    BOOST_DESCRIBE_CLASS(SharedShotAction, (), (rank, targetPlayerId), (), ())
};

namespace NightActionShapes {
// A team's shot: the receiving player's own rank and the team's shots so far.
template <class Tag>
struct TeamShotActionResponse {
    std::int32_t rank = 0;
    std::optional<std::vector<SharedShotAction>> shots{};
    BOOST_DESCRIBE_CLASS(TeamShotActionResponse, (), (rank, shots), (), ())
};
}  // namespace NightActionShapes

using ArmorsmithActionResponse = NightActionShapes::BlockedTargetActionResponse<struct ArmorsmithTag>;
using HypnotistActionResponse = NightActionShapes::BlockedTargetActionResponse<struct HypnotistTag>;
using MasonizerActionResponse = NightActionShapes::BlockedTargetActionResponse<struct MasonizerTag>;
using NecromancerActionResponse = NightActionShapes::BlockedTargetActionResponse<struct NecromancerTag>;
using SaboteurActionResponse = NightActionShapes::BlockedTargetActionResponse<struct SaboteurTag>;
using SilencerActionResponse = NightActionShapes::BlockedTargetActionResponse<struct SilencerTag>;
using TailorActionResponse = NightActionShapes::BlockedTargetActionResponse<struct TailorTag>;
using VigilanteActionResponse = NightActionShapes::BlockedTargetActionResponse<struct VigilanteTag>;
using YakuzaActionResponse = NightActionShapes::BlockedTargetActionResponse<struct YakuzaTag>;
using MafiaDoctorActionResponse = NightActionShapes::BlockedTargetActionResponse<struct MafiaDoctorTag>;
using ConvertActionResponse = NightActionShapes::BlockedTargetActionResponse<struct ConvertTag>;
using PriesttActionResponse = NightActionShapes::BlockedTargetActionResponse<struct PriesttTag>;
using CommandoActionResponse = NightActionShapes::BlockedTargetActionResponse<struct CommandoTag>;
using ResearchActionResponse = NightActionShapes::BlockedTargetActionResponse<struct ResearchTag>;
using FraudActionResponse = NightActionShapes::BlockedTargetActionResponse<struct FraudTag>;

using JailkeeperActionResponse = NightActionShapes::TargetActionResponse<struct JailkeeperTag>;
using RoleblockerActionResponse = NightActionShapes::TargetActionResponse<struct RoleblockerTag>;
using StrongmanActionResponse = NightActionShapes::TargetActionResponse<struct StrongmanTag>;
using MafiaStrongmanActionResponse = NightActionShapes::TargetActionResponse<struct MafiaStrongmanTag>;

using CopActionResponse = NightActionShapes::MafiaInvestigationActionResponse<struct CopTag>;
using JournalistActionResponse = NightActionShapes::MafiaInvestigationActionResponse<struct JournalistTag>;

using CupidActionResponse = NightActionShapes::BlockedTargetsActionResponse<struct CupidTag>;
using InterrogateActionResponse = NightActionShapes::BlockedTargetsActionResponse<struct InterrogateTag>;

using MafiaShotActionResponse = NightActionShapes::TeamShotActionResponse<struct MafiaShotTag>;
using SerialKillerActionResponse = NightActionShapes::TeamShotActionResponse<struct SerialKillerTag>;

using TrackerActionResponse = NightActionShapes::SeenPlayersActionResponse<struct TrackerTag>;
using WatcherActionResponse = NightActionShapes::SeenPlayersActionResponse<struct WatcherTag>;

struct VanillaCopActionResponse {
    bool blocked = false;
    std::optional<bool> shownAsVanilla{};
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(VanillaCopActionResponse, (), (blocked, shownAsVanilla, targetPlayerId), (), ())
};

struct NeapolitanActionResponse {
    bool blocked = false;
    std::optional<bool> shownAsVanillaCitizen{};
    std::optional<std::int64_t> targetPlayerId{};
    BOOST_DESCRIBE_CLASS(NeapolitanActionResponse, (), (blocked, shownAsVanillaCitizen, targetPlayerId), (), ())
};

struct DoctorActionResponse {
    bool blocked = false;
    std::int32_t maxProtectCount = 0;
    std::optional<std::vector<std::int64_t>> targetPlayerIds{};
    BOOST_DESCRIBE_CLASS(DoctorActionResponse, (), (blocked, maxProtectCount, targetPlayerIds), (), ())
};

struct GuardActionResponse {
    std::int32_t maxProtectCount = 0;
    std::vector<std::int64_t> targetPlayerIds{};  // empty when absent
    BOOST_DESCRIBE_CLASS(GuardActionResponse, (), (maxProtectCount, targetPlayerIds), (), ())
};

// Whether the two players of targetPlayerIds are on one side.
struct MentalistActionResponse {
    bool blocked = false;
    std::optional<bool> shownAsSameSide{};
    std::optional<std::vector<std::int64_t>> targetPlayerIds{};
    BOOST_DESCRIBE_CLASS(MentalistActionResponse, (), (blocked, shownAsSameSide, targetPlayerIds), (), ())
};

struct MorticianActionResponse {
    bool blocked = false;
    std::optional<std::int64_t> targetPlayerId{};
    std::optional<Domain::Enums::RolePlayingGameRole> targetPlayerRole{};  // carried, not shown
    BOOST_DESCRIBE_CLASS(MorticianActionResponse, (), (blocked, targetPlayerId, targetPlayerRole), (), ())
};

// The side the Nostradamus plays for after choosing targetPlayerIds: true the mafia.
struct NostradamusActionResponse {
    std::optional<bool> isMafia{};
    std::optional<std::vector<std::int64_t>> targetPlayerIds{};
    BOOST_DESCRIBE_CLASS(NostradamusActionResponse, (), (isMafia, targetPlayerIds), (), ())
};

// The players given a gun this night; hasBullet false is a blank.
struct GunsmithActionResponse {
    struct GivedGunPlayer {
        bool hasBullet = false;
        std::int64_t playerId = 0;
        BOOST_DESCRIBE_CLASS(GivedGunPlayer, (), (hasBullet, playerId), (), ())
    };

    bool blocked = false;
    std::optional<std::vector<GivedGunPlayer>> givedGunPlayers{};
    BOOST_DESCRIBE_CLASS(GunsmithActionResponse, (), (blocked, givedGunPlayers), (), ())
};

// The role guessed for the target so far, and the roles the guessing dialog offers.
struct RoleGuesserActionResponse {
    bool blocked = false;
    std::optional<Domain::Enums::RolePlayingGameRole> guessedRole{};
    std::optional<std::int64_t> targetPlayerId{};
    std::vector<Domain::Enums::RolePlayingGameRole> availableRoles{};  // empty when absent
    BOOST_DESCRIBE_CLASS(RoleGuesserActionResponse, (), (blocked, guessedRole, targetPlayerId, availableRoles), (),
                         ())
};

struct RolePlayingGameNightEventSignalrActionModel {
    float remainingSeconds = 0;  // counted by the server
    float totalSeconds = 0;
    std::optional<ArmorsmithActionResponse> armorsmith{};
    std::optional<CopActionResponse> cop{};
    std::optional<CupidActionResponse> cupid{};
    std::optional<DoctorActionResponse> doctor{};
    std::optional<GunsmithActionResponse> gunsmith{};
    std::optional<HypnotistActionResponse> hypnotist{};
    std::optional<JailkeeperActionResponse> jailkeeper{};
    std::optional<MasonizerActionResponse> masonizer{};
    std::optional<MentalistActionResponse> mentalist{};
    std::optional<MorticianActionResponse> mortician{};
    std::optional<NeapolitanActionResponse> neapolitan{};
    std::optional<NecromancerActionResponse> necromancer{};
    std::optional<NostradamusActionResponse> nostradamus{};
    std::optional<RoleblockerActionResponse> roleblocker{};
    std::optional<SaboteurActionResponse> saboteur{};
    std::optional<SerialKillerActionResponse> serialKillerShot{};
    std::optional<MafiaShotActionResponse> mafiaShot{};
    std::optional<SilencerActionResponse> silencer{};
    std::optional<StrongmanActionResponse> strongman{};
    std::optional<TailorActionResponse> tailor{};
    std::optional<TrackerActionResponse> tracker{};
    RolePlayingGameNightActionType type = RolePlayingGameNightActionType::InvestigateByCop;
    std::optional<VanillaCopActionResponse> vanillaCop{};
    std::optional<VigilanteActionResponse> vigilante{};
    std::optional<WatcherActionResponse> watcher{};
    std::optional<YakuzaActionResponse> yakuza{};
    std::optional<MafiaStrongmanActionResponse> mafiaStrongMan{};  // key spelled so; any case reads
    std::optional<MafiaDoctorActionResponse> mafiaDoctor{};
    std::optional<ConvertActionResponse> converter{};
    std::optional<PriesttActionResponse> priest{};
    std::optional<RoleGuesserActionResponse> roleGuesser{};
    std::optional<CommandoActionResponse> commando{};
    std::optional<GuardActionResponse> guard{};
    std::optional<ResearchActionResponse> researcher{};
    std::optional<InterrogateActionResponse> interrogator{};
    std::optional<JournalistActionResponse> journalist{};
    std::optional<FraudActionResponse> fraudster{};
};

BOOST_DESCRIBE_STRUCT(RolePlayingGameNightEventSignalrActionModel, (),
                      (remainingSeconds, totalSeconds, armorsmith, cop, cupid, doctor, gunsmith, hypnotist,
                       jailkeeper, masonizer, mentalist, mortician, neapolitan, necromancer, nostradamus, roleblocker,
                       saboteur, serialKillerShot, mafiaShot, silencer, strongman, tailor, tracker, type, vanillaCop,
                       vigilante, watcher, yakuza, mafiaStrongMan, mafiaDoctor, converter, priest, roleGuesser,
                       commando, guard, researcher, interrogator, journalist, fraudster))

}  // namespace Mafia::Services::HubService::Models
