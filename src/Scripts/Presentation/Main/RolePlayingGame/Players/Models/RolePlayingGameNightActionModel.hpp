/*
 * Defines the data a night turn is drawn from: a timer, an action type and one optional record per
 * role. Roles with equal data share a template shape, told apart by a tag type taken from the hub,
 * while roles with special fields have plain structs. The conversion function fills the model from
 * a hub message, and a reader uses `type` to decide which record to open. An unset record means
 * the message had none for that role.
 */
#pragma once
// The table's form of the local player's night action: which action, the server's seconds
// left and in all, and one record per role of which the readers use the one that belongs to
// `type`. Made anew from every night action message (ConverToRolePlayingGameModel), never
// stored or merged. Lists the server left out are empty here; ids it left out stay none.
//
// The records are the table's namesakes of the hub's, of the same few shapes; the researcher's
// is the hub's record itself.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Players::Models {

namespace Hub = Services::HubService::Models;
using Domain::Enums::RolePlayingGameRole;
using Hub::RolePlayingGameNightActionType;

namespace NightActionShapes {

// The smallest shape, for roles whose record carries no blocked flag; readers have to treat these
// roles as not blocked. The Tag parameter is unused inside, here and in the other shapes, and
// exists to make each alias its own type.
template <class Tag>
struct TargetActionResponse {
    // None means that no target is known, which differs from a target whose id is 0.
    std::optional<std::int64_t> targetPlayerId{};
};

// One target plus a flag telling that the player's action is blocked tonight. The night seats bind
// no taps and draw no target when the flag is set.
template <class Tag>
struct BlockedTargetActionResponse {
    bool blocked = false;
    std::optional<std::int64_t> targetPlayerId{};
};

// For actions that name several players at once. An empty list stands both for no choice yet and
// for a list the message left out.
template <class Tag>
struct BlockedTargetsActionResponse {
    bool blocked = false;
    std::vector<std::int64_t> targetPlayerIds{};
};

// An investigation of one player. The night seats draw the answer when both the answer and the
// target are present, so either may arrive without the other.
template <class Tag>
struct MafiaInvestigationActionResponse {
    bool blocked = false;
    // Three states: true, false, or no answer yet. Reading none as false would show a result the
    // server never gave.
    std::optional<bool> shownAsMafia{};
    std::optional<std::int64_t> targetPlayerId{};
};

// One chosen player and the players revealed by that choice. The two are drawn with different
// icons, so they stay in separate fields.
template <class Tag>
struct SeenPlayersActionResponse {
    bool blocked = false;
    std::vector<std::int64_t> shownPlayerIds{};
    std::optional<std::int64_t> targetPlayerId{};
};

}  // namespace NightActionShapes

// One shot of a team: its shooter's rank and its target.
struct SharedShotAction {
    std::int32_t rank = 0;
    std::int64_t targetPlayerId = 0;
};

namespace NightActionShapes {
// Shared by the teams that shoot together. It stands after SharedShotAction, in a reopened
// namespace, because it holds a list of that type.
template <class Tag>
struct TeamShotActionResponse {
    // The local player's own rank, as the tap handler uses it: it picks the icon that tells
    // whether a tapped seat already has this player's shot. Each entry in `shots` carries the rank
    // of its own shooter.
    std::int32_t rank = 0;
    std::vector<SharedShotAction> shots{};
};
}  // namespace NightActionShapes

using ArmorsmithActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::ArmorsmithTag>;
using HypnotistActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::HypnotistTag>;
using MasonizerActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::MasonizerTag>;
using NecromancerActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::NecromancerTag>;
using SaboteurActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::SaboteurTag>;
using SilencerActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::SilencerTag>;
using TailorActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::TailorTag>;
using VigilanteActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::VigilanteTag>;
using YakuzaActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::YakuzaTag>;
using MafiaDoctorActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::MafiaDoctorTag>;
using ConvertActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::ConvertTag>;
using PriesttActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::PriesttTag>;
using CommandoActionResponse = NightActionShapes::BlockedTargetActionResponse<Hub::CommandoTag>;

using JailkeeperActionResponse = NightActionShapes::TargetActionResponse<Hub::JailkeeperTag>;
using RoleblockerActionResponse = NightActionShapes::TargetActionResponse<Hub::RoleblockerTag>;
using StrongmanActionResponse = NightActionShapes::TargetActionResponse<Hub::StrongmanTag>;
using MafiaStrongmanActionResponse = NightActionShapes::TargetActionResponse<Hub::MafiaStrongmanTag>;

using CopActionResponse = NightActionShapes::MafiaInvestigationActionResponse<Hub::CopTag>;
using JournalistActionResponse = NightActionShapes::MafiaInvestigationActionResponse<Hub::JournalistTag>;

using CupidActionResponse = NightActionShapes::BlockedTargetsActionResponse<Hub::CupidTag>;
using InterrogateActionResponse = NightActionShapes::BlockedTargetsActionResponse<Hub::InterrogateTag>;

using MafiaShotActionResponse = NightActionShapes::TeamShotActionResponse<Hub::MafiaShotTag>;
using SerialKillerActionResponse = NightActionShapes::TeamShotActionResponse<Hub::SerialKillerTag>;

using TrackerActionResponse = NightActionShapes::SeenPlayersActionResponse<Hub::TrackerTag>;
using WatcherActionResponse = NightActionShapes::SeenPlayersActionResponse<Hub::WatcherTag>;

// Has the form of the cop's record but answers another question, so the field has its own name and
// the struct is no alias of the shared shape.
struct VanillaCopActionResponse {
    bool blocked = false;
    std::optional<bool> shownAsVanilla{};
    std::optional<std::int64_t> targetPlayerId{};
};

struct NeapolitanActionResponse {
    bool blocked = false;
    // True is drawn with the same icon as a cop's positive answer, though here it means a vanilla
    // citizen and not a mafia member.
    std::optional<bool> shownAsVanillaCitizen{};
    std::optional<std::int64_t> targetPlayerId{};
};

// Several players can be protected in one night, hence a list of targets and a count beside it.
struct DoctorActionResponse {
    bool blocked = false;
    std::int32_t maxProtectCount = 0;
    std::vector<std::int64_t> targetPlayerIds{};
};

// Like the doctor's record without a blocked flag, so the guard's turn starts unconditionally.
struct GuardActionResponse {
    std::int32_t maxProtectCount = 0;
    std::vector<std::int64_t> targetPlayerIds{};
};

struct MentalistActionResponse {
    bool blocked = false;
    // The answer concerns the pair in targetPlayerIds as a whole, not either player alone.
    std::optional<bool> shownAsSameSide{};
    std::vector<std::int64_t> targetPlayerIds{};
};

struct MorticianActionResponse {
    bool blocked = false;
    std::optional<std::int64_t> targetPlayerId{};
    // None until a role is reported, so no role value has to serve as "unknown".
    std::optional<RolePlayingGameRole> targetPlayerRole{};
};

// Carries no blocked flag. The list holds the players picked together, and isMafia is one answer
// for the whole group.
struct NostradamusActionResponse {
    std::optional<bool> isMafia{};
    std::vector<std::int64_t> targetPlayerIds{};
};

struct GunsmithActionResponse {
    struct GivedGunPlayer {
        // True for a real bullet and false for a blank; the seats show a different icon for each.
        bool hasBullet = false;
        std::int64_t playerId = 0;
    };
    bool blocked = false;
    std::vector<GivedGunPlayer> givedGunPlayers{};
};

// The guess counts as made when both targetPlayerId and guessedRole are set; the night seats draw
// it under that condition. availableRoles is what the guess dialog is given to offer.
struct RoleGuesserActionResponse {
    bool blocked = false;
    std::optional<RolePlayingGameRole> guessedRole{};
    std::vector<RolePlayingGameRole> availableRoles{};
    std::optional<std::int64_t> targetPlayerId{};
};

// The fraudster's chosen player (the message's targetPlayerId).
struct FraudActionResponse {
    bool blocked = false;
    std::optional<std::int64_t> fraudingPlayerId{};
};

// A default-built model has no records and zero seconds. Records are independent: several may be
// set at once, and one being set does not mean that it belongs to `type`.
struct RolePlayingGameNightActionModel {
    float remainingSeconds = 0;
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
    // The initial value is just a placeholder for a default-built model; the conversion overwrites
    // it with the message's type.
    RolePlayingGameNightActionType type = RolePlayingGameNightActionType::InvestigateByCop;
    std::optional<VanillaCopActionResponse> vanillaCop{};
    std::optional<VigilanteActionResponse> vigilante{};
    std::optional<WatcherActionResponse> watcher{};
    std::optional<YakuzaActionResponse> yakuza{};
    std::optional<MafiaStrongmanActionResponse> mafiaStrongman{};
    std::optional<MafiaDoctorActionResponse> mafiaDoctor{};
    std::optional<ConvertActionResponse> converter{};
    std::optional<PriesttActionResponse> priest{};
    std::optional<RoleGuesserActionResponse> roleGuesser{};
    std::optional<CommandoActionResponse> commando{};
    std::optional<GuardActionResponse> guard{};
    std::optional<InterrogateActionResponse> interrogator{};
    // Kept as the hub's type, yet its fields are named blocked and targetPlayerId, so generic
    // helpers read it like the table's own records.
    std::optional<Hub::ResearchActionResponse> researcher{};
    std::optional<JournalistActionResponse> journalist{};
    std::optional<FraudActionResponse> fraudster{};
};

// The night action message in the table's form. Copies every record present whatever the
// type, and passes every type value on unchanged (the night seats judge it).
RolePlayingGameNightActionModel ConverToRolePlayingGameModel(const Hub::RolePlayingGameNightEventSignalrActionModel& m);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players::Models
